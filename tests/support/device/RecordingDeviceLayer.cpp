/*
 * Turns command ids into command objects and callbacks into text entries. addCommand() must come
 * before the request for its id, since an unknown id yields null. One mutex guards both the table
 * and the list; it is not recursive, so add() must be called without holding it.
 */
#include "tests/support/device/RecordingDeviceLayer.h"

#include "common/communication/commands/CommandEchoSJ.h"
#include "common/communication/commands/CommandSimple.h"

namespace TestSupport {

using namespace Common::Communication;

void RecordingDeviceLayer::addCommand(int id, const QByteArray& request, const QByteArray& reply)
{
    QMutexLocker lock(&m_mutex);
    // A second call with the same id replaces the earlier pair.
    m_commands.insert(id, {request, reply});
}

Command* RecordingDeviceLayer::createCommand(const DevCommandInfo<>& info)
{
    // Checked before the table, so an entry added under 100 is never used.
    if (info.commandId() == kEchoId)
        return new CommandEchoSJ();
    QMutexLocker lock(&m_mutex);
    const auto it = m_commands.constFind(info.commandId());
    if (it == m_commands.constEnd())
        return nullptr;
    // Only the request gets the line ending here; the reply is passed on as it was added.
    return new CommandSimple(it->first + "\r\n", it->second, false);
}

void RecordingDeviceLayer::commandSucceeded(Command*, int commandId)
{
    add(QStringLiteral("succeeded:%1").arg(commandId));
}

void RecordingDeviceLayer::commandAborted(int commandId)
{
    add(QStringLiteral("aborted:%1").arg(commandId));
}

void RecordingDeviceLayer::commandNotSent(Command*, int commandId)
{
    add(QStringLiteral("notSent:%1").arg(commandId));
}

void RecordingDeviceLayer::commandFailed(Command*, int commandId, int status)
{
    add(QStringLiteral("failed:%1:%2").arg(commandId).arg(status));
}

void RecordingDeviceLayer::handleLine(const QByteArray& line)
{
    add(QStringLiteral("line:") + QString::fromLatin1(line));
}

QStringList RecordingDeviceLayer::events() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}

void RecordingDeviceLayer::clear()
{
    QMutexLocker lock(&m_mutex);
    m_events.clear();
}

void RecordingDeviceLayer::add(const QString& event)
{
    QMutexLocker lock(&m_mutex);
    m_events << event;
}

} // namespace TestSupport
