#pragma once

#include "common/communication/commands/Command.h"

namespace Common::Communication {

// Keep-alive command: succeeds on its echo line; lets up to limit - 1 foreign
// lines pass to the line handler and fails on the next one.
class CommandEcho : public Command
{
    Q_OBJECT
public:
    explicit CommandEcho(QObject* parent = nullptr);
    CommandEcho(int limit, QObject* parent);

    bool handleLine(const QByteArray& line) override;
    void beforeResend() override;
    virtual bool isEchoLine(const QByteArray& line) const = 0;

    bool hasReply() const { return m_hasReply; }

private:
    qint32 m_limit = 0;
    qint32 m_count = 0;
    bool m_hasReply = false;
};

} // namespace Common::Communication
