/*
 * Asks the stand for an echo and tells that answer apart from its other lines; the short
 * constructor builds the plain check, which is not set to pass foreign lines.
 */
#include "app/communication/stand/CommandEchoStand.h"

#include "app/communication/stand/StandReplyLine.h"

namespace Ryn::Communication {

CommandEchoStand::CommandEchoStand(QObject* parent) : CommandEchoStand(false, parent) {}

CommandEchoStand::CommandEchoStand(bool keepAlive, QObject* parent) : CommandEcho(0, parent)
{
    // A running stand sends its results between the echo and its reply.
    setPassesForeignLines(keepAlive);
}

QByteArray CommandEchoStand::request() const
{
    return QByteArray(kRequest);
}

bool CommandEchoStand::isEchoLine(const QByteArray& line) const
{
    return line == kEcho;
}

bool CommandEchoStand::isDataReply(const QByteArray& line) const
{
    // The echo itself is no data reply, whatever the shared test says of it.
    return line != kEcho && Stand::isDataReply(line);
}

} // namespace Ryn::Communication

#include "moc_CommandEchoStand.cpp"
