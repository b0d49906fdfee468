#pragma once

#include <QObject>
#include <QString>

namespace Common::Communication {

// The translation context of the unreachability reasons.
class UnreachableTrProvider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // "Unknown reason" for a code outside 0 to 6.
    static QString reasonText(int reason);
};

} // namespace Common::Communication
