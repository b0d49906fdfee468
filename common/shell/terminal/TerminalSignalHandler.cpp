/*
 * Connects the terminal page's signals to the device side. A command is checked, encoded and sent
 * in that order, and a failure at either the check or the sending ends in a message box. The
 * handler keeps only references, so the objects passed in must outlive it.
 */
#include "common/shell/terminal/TerminalSignalHandler.h"

#include "common/communication/coders/IEncoder.h"
#include "common/communication/device/ICheckConnection.h"
#include "common/communication/device/ISendString.h"
#include "common/shell/messages/IMessageBoxesEncoding.h"
#include "common/shell/messages/IMessageBoxesTerminal.h"

namespace Common {

TerminalSignalHandler::TerminalSignalHandler(Communication::Encoding::IEncoder& encoder,
                                             Communication::ISendString& sender,
                                             Communication::ICheckConnection& checker,
                                             IMessageBoxesTerminal& terminalBoxes,
                                             IMessageBoxesEncoding& encodingBoxes, QObject* parent)
    : QObject(parent)
    , m_encoder(encoder)
    , m_sender(sender)
    , m_checker(checker)
    , m_terminalBoxes(terminalBoxes)
    , m_encodingBoxes(encodingBoxes)
{
}

void TerminalSignalHandler::onSendString(const QString& text)
{
    // Checked before encoding so that nothing is sent, not even in part, when one character cannot
    // be encoded.
    const auto check = m_encoder.canEncode(text);
    if (!check.ok) {
        m_encodingBoxes.showCannotEncode(text, check.firstBadIndex);
        return;
    }
    // A false result is reported to the user; the command is not queued or tried again here.
    if (!m_sender.sendString(m_encoder.encode(text)))
        m_terminalBoxes.showCommandNotSent();
}

void TerminalSignalHandler::onCheckConnection(bool on)
{
    m_checker.setConnectionCheck(on);
}

} // namespace Common

#include "moc_TerminalSignalHandler.cpp"
