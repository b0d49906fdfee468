/*
 * Gives CommandEcho its request and an exact echo match; the limit stays 0, so by default one
 * foreign line fails it.
 */
#include "common/communication/commands/CommandEchoSJ.h"

namespace Common::Communication {

CommandEchoSJ::CommandEchoSJ(QObject* parent) : CommandEcho(parent) {}

QByteArray CommandEchoSJ::request() const
{
    return QByteArrayLiteral("SJ\r\n");
}

bool CommandEchoSJ::isEchoLine(const QByteArray& line) const
{
    return line == "MJ";
}

} // namespace Common::Communication

#include "moc_CommandEchoSJ.cpp"
