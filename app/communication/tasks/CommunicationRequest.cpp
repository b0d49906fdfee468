#include "app/communication/tasks/CommunicationRequest.h"

#include "app/communication/stand/ErrorMessages.h"

#include <optional>

namespace Ryn {

using Communication::Stand::ExecStatus;

namespace {

constexpr int kSucceeded = 1;
constexpr int kFailed = 2;

// The stand's error type a failure carries, if it can be read.
std::optional<ErrorMessages::Type> errorType(const QVariant& message)
{
    if (message.userType() == qMetaTypeId<ErrorMessages::Type>())
        return message.value<ErrorMessages::Type>();
    if (!message.isValid())
        return std::nullopt;
    QVariant converted = message;
    if (converted.convert(qMetaTypeId<ErrorMessages::Type>()))
        return converted.value<ErrorMessages::Type>();
    bool ok = false;
    const int number = message.toInt(&ok);
    if (!ok || number < 0 || number > int(ErrorMessages::NoError))
        return std::nullopt;
    return ErrorMessages::Type(number);
}

bool isResent(ErrorMessages::Type type)
{
    return type == ErrorMessages::UnknownCommand || type == ErrorMessages::WrongParameter;
}

} // namespace

CommunicationRequest::CommunicationRequest(QObject* parent) : QObject(parent) {}

void CommunicationRequest::send()
{
    disconnectTarget();
    if (m_target) {
        // By signature: the device's thread differs, so this is queued.
        m_connection = connect(m_target, SIGNAL(commandFinished(int, int, QVariant)), this,
                               SLOT(acceptCommand(int, int, QVariant)));
    }
    m_pending = true;
    m_urged = false;
    if (m_target && sendCommand())
        return;
    disconnectTarget();
    m_status.kind = ExecStatus::NotSent;
    finishWith(true);
    emit finished();
}

void CommunicationRequest::sendAgain()
{
    // Refused, the write on its way still waits for its answer. The engine
    // may have finished the command already, its answer not yet taken: a
    // failure that answer brings does not end the request, which is sent
    // once more for this press.
    if (m_pending && !m_finished) {
        sendCommandAgain();
        m_urged = true;
    }
}

void CommunicationRequest::cancel()
{
    m_pending = false;
    m_finished = true;
    m_error = false;
    disconnectTarget();
}

void CommunicationRequest::drop()
{
    m_droppedOnItsWay = m_pending;
    disconnectTarget();
    m_status = ExecStatus{};
    m_status.kind = ExecStatus::Dropped;
    finishWith(true);
}

void CommunicationRequest::acceptCommand(int result, int command, QVariant message)
{
    // Only while sent: an outcome the device posted before a drop or a
    // cancel let go of the request may still be delivered, also once the
    // request is prepared again and waits to be sent.
    if (m_finished || !m_pending || command != m_expectedCommand)
        return;
    disconnectTarget();
    if (result == kSucceeded) {
        parseReply(message);
        finishWith(false);
    } else if (result == kFailed) {
        if (resendAfterFailure(message))
            return;
    } else {
        m_status.kind = ExecStatus::TimedOut;
        finishWith(true);
    }
    if (m_error && m_urged) {
        // The failure may be older than the last press, whose write then
        // never went out.
        m_finished = false;
        m_status = ExecStatus{};
        send();
        return;
    }
    emit finished();
}

bool CommunicationRequest::resendAfterFailure(const QVariant& message)
{
    const std::optional<ErrorMessages::Type> type = errorType(message);
    if ((!type || isResent(*type)) && m_attempts < m_maxAttempts) {
        ++m_attempts;
        send();
        return true;
    }
    const ErrorMessages::Type final = type.value_or(ErrorMessages::UnknownCommand);
    if (ErrorMessages::isError(final)) {
        m_status.kind = ExecStatus::DeviceError;
        m_status.code = final;
    } else {
        m_status.kind = ExecStatus::Failed;
    }
    finishWith(true);
    return false;
}

void CommunicationRequest::parseReply(const QVariant&) {}

void CommunicationRequest::prepare(int commandId)
{
    disconnectTarget();
    m_expectedCommand = commandId;
    m_finished = false;
    m_error = false;
    m_pending = false;
    m_attempts = 0;
}

void CommunicationRequest::disconnectTarget()
{
    if (m_connection)
        disconnect(m_connection);
    m_connection = {};
}

void CommunicationRequest::finishWith(bool error)
{
    m_pending = false;
    m_finished = true;
    m_error = error;
}

} // namespace Ryn

#include "moc_CommunicationRequest.cpp"
