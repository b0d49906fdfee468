#pragma once

#include "app/communication/stand/ErrorMessages.h"
#include "common/communication/commands/Command.h"

#include <QList>

namespace Ryn::Communication {

// A stand command line: its name, "(", the arguments joined by ",", ")" and
// CR LF. Every stand command is failed by the stand's error replies.
class CommandStand : public Common::Communication::Command
{
    Q_OBJECT
public:
    explicit CommandStand(QObject* parent = nullptr);

    void setName(const QByteArray& name) { m_name = name; }
    void setArguments(const QList<QByteArray>& arguments) { m_arguments = arguments; }
    const QByteArray& name() const { return m_name; }
    const QList<QByteArray>& arguments() const { return m_arguments; }
    // The error reply that failed the command; NoError otherwise.
    ErrorMessages::Type errorType() const { return m_errorType; }

    QByteArray request() const override;
    bool isStatusLine(const QByteArray& line) const override;
    bool isRefusal(const QByteArray& line) const override;
    // Any stand command takes a read's answer still owed.
    bool isDataReply(const QByteArray& line) const override;

protected:
    // The part of handleLine that every stand command shares: true when the
    // line is settled here (the command already finished, or an error reply
    // failed it), with *taken telling whether the line was taken.
    bool settleCommonReply(const QByteArray& line, bool* taken);
    // The whole rule of a command confirmed with the single line "OK".
    bool handleOkReply(const QByteArray& line);

private:
    QByteArray m_name;
    QList<QByteArray> m_arguments;
    ErrorMessages::Type m_errorType = ErrorMessages::NoError;
};

} // namespace Ryn::Communication
