#pragma once

#include "app/measurement/stand/IRunData.h"

#include <QObject>

namespace Ryn::Stand {

class IOStandRunData : public QObject, public IRunData
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // After every change of the rows, once both plot models have announced theirs.
    void changed();
};

} // namespace Ryn::Stand
