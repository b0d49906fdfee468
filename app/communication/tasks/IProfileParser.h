#pragma once

#include "app/stand/programs/App.h"

#include <QByteArray>
#include <QList>

namespace Ryn::Communication {

// Takes a profile read from the stand (raw fields and step replies) and
// builds its model; false when it does not parse.
class IProfileParser
{
public:
    virtual ~IProfileParser() = default;

    virtual bool parseProfile(App app, quint32 profileIndex, const QList<QByteArray>& fields,
                              const QList<QByteArray>& steps) = 0;
};

} // namespace Ryn::Communication
