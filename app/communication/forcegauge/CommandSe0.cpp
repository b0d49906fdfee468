/*
 * Sends "Se0" with CR LF and finishes only on a line equal to "Me0"; other lines are refused with
 * false and leave the command waiting.
 */
#include "app/communication/forcegauge/CommandSe0.h"

#include "app/communication/forcegauge/ExactReply.h"

namespace Ryn::Communication {

CommandSe0::CommandSe0(QObject* parent) : Command(parent) {}

bool CommandSe0::handleLine(const QByteArray& line)
{
    return finishOnExactReply(*this, line, QByteArrayLiteral("Me0"));
}

QByteArray CommandSe0::request() const
{
    return QByteArrayLiteral("Se0\r\n");
}

} // namespace Ryn::Communication

#include "moc_CommandSe0.cpp"
