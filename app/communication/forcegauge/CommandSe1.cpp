/*
 * Sends "Se1" with CR LF; for samples arriving before the "Me1" reply, handleLine returns false
 * and the command stays unfinished.
 */
#include "app/communication/forcegauge/CommandSe1.h"

#include "app/communication/forcegauge/ExactReply.h"

namespace Ryn::Communication {

CommandSe1::CommandSe1(QObject* parent) : Command(parent) {}

bool CommandSe1::handleLine(const QByteArray& line)
{
    return finishOnExactReply(*this, line, QByteArrayLiteral("Me1"));
}

QByteArray CommandSe1::request() const
{
    return QByteArrayLiteral("Se1\r\n");
}

} // namespace Ryn::Communication

#include "moc_CommandSe1.cpp"
