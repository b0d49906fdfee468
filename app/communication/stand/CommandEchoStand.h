#pragma once

#include "common/communication/commands/CommandEcho.h"

namespace Ryn::Communication {

// "GetEcho()", answered "ECHO"; the first other line fails it. As the
// keep-alive of a connected stand, other lines go on to the line handler while
// it waits, and any of them counts as a sign of life.
class CommandEchoStand : public Common::Communication::CommandEcho
{
    Q_OBJECT
public:
    static constexpr char kRequest[] = "GetEcho()\r\n";
    static constexpr char kEcho[] = "ECHO";

    explicit CommandEchoStand(QObject* parent = nullptr);
    CommandEchoStand(bool keepAlive, QObject* parent);

    QByteArray request() const override;
    bool isEchoLine(const QByteArray& line) const override;
    bool isDataReply(const QByteArray& line) const override;
    // Its "ECHO", given up and come late, is a line a read would take for
    // its own.
    int dataReplyLines() const override { return 1; }
};

} // namespace Ryn::Communication
