#pragma once

#include "app/communication/tasks/ExecStatus.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

namespace Ryn {

// One stand command sent to the device and its answer taken from the
// device's commandFinished: only the answer to the expected command id
// counts, and the stand's "E1"/"E2" (or a failure without a readable error
// type) are sent again up to the attempt limit. Ends with one finished().
// Lives on the GUI thread; the device lives in the communication thread.
class CommunicationRequest : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultMaxAttempts = 2;
    // An id no stand command has: an unprepared request takes no answer.
    static constexpr int kNoCommand = 23;

    explicit CommunicationRequest(QObject* parent = nullptr);

    // The device whose commandFinished(int,int,QVariant) is listened to.
    void setTarget(QObject* device) { m_target = device; }
    QObject* target() const { return m_target; }

    // Emits finished() inside the call when the device refuses the command.
    void send();
    // A stop on its way that a new stop press overtakes: its command is
    // written again now, its answer still taken; a failure taken after it
    // sends the command once more. Nothing when it is not on its way.
    void sendAgain();
    // Stops listening; emits nothing, later answers are ignored.
    void cancel();
    // Given up for a stop: ends as an error of kind Dropped; emits nothing.
    void drop();

    bool hasError() const { return m_error; }
    bool isFinished() const { return m_finished; }
    bool isPending() const { return m_pending; }
    // Whether the last drop came while the command was on its way: it may
    // have reached the stand.
    bool droppedOnItsWay() const { return m_droppedOnItsWay; }
    Communication::Stand::ExecStatus status() const { return m_status; }
    int expectedCommand() const { return m_expectedCommand; }
    int attempts() const { return m_attempts; }
    int maxAttempts() const { return m_maxAttempts; }

signals:
    void finished();

public slots:
    virtual void acceptCommand(int result, int command, QVariant message);

protected:
    // Hands the command to the device; false when it was refused.
    virtual bool sendCommand() = 0;
    // Writes the command on its way again; false when it cannot.
    virtual bool sendCommandAgain() { return false; }
    virtual void parseReply(const QVariant& reply);
    // Prepares a new run for the given command; the status keeps its value.
    void prepare(int commandId);

private:
    void disconnectTarget();
    void finishWith(bool error);
    // True when the failure is sent again.
    bool resendAfterFailure(const QVariant& message);

    QMetaObject::Connection m_connection;
    bool m_finished = false;
    bool m_error = false;
    bool m_pending = false;
    bool m_droppedOnItsWay = false;
    // sendAgain() came since the last send(): see there.
    bool m_urged = false;
    Communication::Stand::ExecStatus m_status;
    int m_expectedCommand = kNoCommand;
    int m_attempts = 0;
    int m_maxAttempts = kDefaultMaxAttempts;
    QObject* m_target = nullptr;
};

} // namespace Ryn
