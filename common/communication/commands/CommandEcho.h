#pragma once

#include "common/communication/commands/Command.h"

namespace Common::Communication {

// Keep-alive command: succeeds on its echo line; lets up to limit - 1 foreign
// lines pass to the line handler and fails on the next one, unless it lets
// every foreign line pass (setPassesForeignLines).
class CommandEcho : public Command
{
    Q_OBJECT
public:
    explicit CommandEcho(QObject* parent = nullptr);
    CommandEcho(int limit, QObject* parent);

    bool handleLine(const QByteArray& line) override;
    void beforeResend() override;
    virtual bool isEchoLine(const QByteArray& line) const = 0;

    // True once any line was offered; for a command that lets foreign lines
    // pass, since it was sent the first time.
    bool hasReply() const { return m_hasReply; }

protected:
    // For a device that sends lines of its own while the echo waits (a
    // stand's results): each goes on to the line handler, the command keeps
    // waiting for its echo, also after a resend, and the line counts as a
    // reply, since any line shows the device is alive.
    void setPassesForeignLines(bool passes) { m_passesForeignLines = passes; }

private:
    qint32 m_limit = 0;
    qint32 m_count = 0;
    bool m_hasReply = false;
    bool m_passesForeignLines = false;
};

} // namespace Common::Communication
