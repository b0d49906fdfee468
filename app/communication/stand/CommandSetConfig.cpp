/*
 * Builds the two-argument sending request once, in the constructor, and leaves the reply to the
 * shared "OK" rule; a true flag and interval 100 give the arguments "frtm" and "100".
 */
#include "app/communication/stand/CommandSetConfig.h"

#include "app/communication/stand/CommandId.h"

namespace Ryn::Communication {

CommandSetConfig::CommandSetConfig(bool sendingFlag, quint32 interval, QObject* parent)
    : CommandStand(parent), m_interval(interval)
{
    setName(Stand::commandName(Stand::CommandId::SetSendingConfig));
    setArguments({sendingFlag ? QByteArrayLiteral("frtm") : QByteArrayLiteral("fptm"),
                  QByteArray::number(interval)});
}

bool CommandSetConfig::handleLine(const QByteArray& line)
{
    return handleOkReply(line);
}

} // namespace Ryn::Communication

#include "moc_CommandSetConfig.cpp"
