#include "app/communication/stand/CommandEchoStand.h"

namespace Ryn::Communication {

CommandEchoStand::CommandEchoStand(QObject* parent) : CommandEcho(0, parent) {}

QByteArray CommandEchoStand::request() const
{
    return QByteArrayLiteral("GetEcho()\r\n");
}

bool CommandEchoStand::isEchoLine(const QByteArray& line) const
{
    return line == "ECHO";
}

} // namespace Ryn::Communication

#include "moc_CommandEchoStand.cpp"
