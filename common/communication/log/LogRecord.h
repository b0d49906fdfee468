#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

namespace Common::Communication {

// One block of bytes sent to or received from a device link.
struct LogRecord
{
    bool incoming = false;  // true: received ("IN"), false: sent ("OUT")
    QString interface;      // the link's description at the time of the transfer
    QDate date;
    QTime time;
    QByteArray data;        // exactly as written or read, possibly empty
};

} // namespace Common::Communication
