#pragma once

#include "common/communication/commands/Command.h"

namespace Common::Communication {

// A fixed request answered by one fixed line, or finished as soon as it is
// written (finishOnSend). Never fails by itself; only the reply time ends it.
class CommandSimple : public Command
{
    Q_OBJECT
public:
    CommandSimple(const QByteArray& request, const QByteArray& expectedReply, bool finishOnSend,
                  QObject* parent = nullptr);

    bool handleLine(const QByteArray& line) override;
    QByteArray request() const override;
    void afterSend() override;

private:
    QByteArray m_request;
    QByteArray m_expectedReply;
    bool m_finishOnSend;
};

} // namespace Common::Communication
