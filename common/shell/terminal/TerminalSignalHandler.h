#pragma once

#include <QObject>

namespace Common {

class IMessageBoxesEncoding;
class IMessageBoxesTerminal;

namespace Communication {
class ICheckConnection;
class ISendString;
namespace Encoding {
class IEncoder;
}
} // namespace Communication

// Turns a terminal row's text into device bytes and hands them on; text the
// terminal coder cannot encode is refused with the position of the culprit.
class TerminalSignalHandler : public QObject
{
    Q_OBJECT
public:
    TerminalSignalHandler(Communication::Encoding::IEncoder& encoder,
                          Communication::ISendString& sender,
                          Communication::ICheckConnection& checker,
                          IMessageBoxesTerminal& terminalBoxes,
                          IMessageBoxesEncoding& encodingBoxes, QObject* parent = nullptr);

public slots:
    void onSendString(const QString& text);
    void onCheckConnection(bool on);

private:
    Communication::Encoding::IEncoder& m_encoder;
    Communication::ISendString& m_sender;
    Communication::ICheckConnection& m_checker;
    IMessageBoxesTerminal& m_terminalBoxes;
    IMessageBoxesEncoding& m_encodingBoxes;
};

} // namespace Common
