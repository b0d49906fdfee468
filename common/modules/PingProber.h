#pragma once

#include "common/modules/IAddressProber.h"
#include "common/modules/PingCommand.h"

#include <QHash>
#include <QObject>
#include <QProcess>

namespace Common::Communication {

// Probes an address with one run of the system's "ping" as a child process;
// each process is freed once read.
class PingProber : public QObject, public IAddressProber
{
    Q_OBJECT

public:
    explicit PingProber(QObject* parent = nullptr, PingCommand command = PingCommand::system());

    void probe(quint32 ip, Done done) override;

private slots:
    void onPingFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onPingError(QProcess::ProcessError error);

private:
    void finish(QProcess* process, Verdict verdict);

    PingCommand m_command;
    QHash<QProcess*, Done> m_running;
};

} // namespace Common::Communication
