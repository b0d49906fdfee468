/*
 * Runs one child process per probe and reports a verdict through the callback given with it.
 * probe() files the callback under its process; the two slots find the process through sender()
 * and end in finish(), which drops the entry, so a second signal from the same process finds
 * nothing and is ignored.
 */
#include "common/modules/PingProber.h"

#include <QHostAddress>

namespace Common::Communication {

PingProber::PingProber(QObject* parent, PingCommand command)
    : QObject(parent)
    , m_command(command)
{
}

void PingProber::probe(quint32 ip, Done done)
{
    auto* process = new QProcess(this);
    // The entry and both connections must exist before start(), which can report a failed start
    // before it returns.
    m_running.insert(process, std::move(done));
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &PingProber::onPingFinished);
    connect(process, &QProcess::errorOccurred, this, &PingProber::onPingError);
    process->start(m_command.program, m_command.arguments(QHostAddress(ip).toString()),
                   QIODevice::ReadWrite);
}

void PingProber::onPingFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    auto* process = qobject_cast<QProcess*>(sender());
    if (!process)
        return;
    const bool answered = exitStatus == QProcess::NormalExit
        && m_command.answered(process->readAllStandardOutput(), exitCode);
    finish(process, answered ? Verdict::InUse : Verdict::Free);
}

// Only a failed start ends the probe here; after a crash QProcess also emits finished(), and that
// slot gives the verdict.
void PingProber::onPingError(QProcess::ProcessError error)
{
    // A ping that never ran says nothing about the address.
    if (error == QProcess::FailedToStart)
        finish(qobject_cast<QProcess*>(sender()), Verdict::Failed);
}

void PingProber::finish(QProcess* process, Verdict verdict)
{
    const auto it = m_running.find(process);
    if (it == m_running.end())
        return;
    // Copied out because the erase invalidates the iterator. With the entry gone before the call,
    // the callback may start another probe.
    const Done done = it.value();
    m_running.erase(it);
    process->disconnect(this);
    // Deletion is deferred because this runs inside a signal of the process itself.
    process->deleteLater();
    if (done)
        done(verdict);
}

} // namespace Common::Communication

#include "moc_PingProber.cpp"
