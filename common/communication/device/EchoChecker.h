#pragma once

#include "common/communication/commands/DevCommandInfo.h"

#include <QObject>

#include <atomic>

class QTimer;

namespace Common::Communication {

class DeviceEngineComposed;

// Keeps a quiet link under watch: after a spell without any received byte it
// asks the engine for the device's echo. An unanswered echo drops the link
// (through the target, which follows the engine's echoFinished).
class EchoChecker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSilenceMs = 5000;

    EchoChecker(DeviceEngineComposed* engine, const DevCommandInfo<>& echoRequest,
                QObject* parent = nullptr, int silenceMs = kSilenceMs);

    // Returns the previous value.
    bool setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    QTimer* timer() const { return m_timer; }

public slots:
    void onEchoFinished(int echoStatus);
    void onTimer();
    void onReceivedSomething();

private:
    DeviceEngineComposed* m_engine;
    DevCommandInfo<> m_echoRequest;
    // Switched from the GUI thread, read in the engine's thread.
    std::atomic_bool m_enabled{false};
    QTimer* m_timer;
};

} // namespace Common::Communication
