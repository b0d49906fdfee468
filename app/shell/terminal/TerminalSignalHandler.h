#pragma once

#include "common/communication/device/ICheckConnection.h"
#include "common/communication/device/ISendString.h"
#include "common/shell/terminal/TerminalSignalHandler.h"

namespace Common {
class IMessageBoxesEncoding;
class IMessageBoxesTerminal;
} // namespace Common

namespace Ryn {

class ConnectedDeviceType;

// Sends the terminal's bytes, and switches the echo check, on whichever
// device is connected; with none, nothing is sent and the user is told.
class TerminalSignalHandler : public Common::Communication::ISendString,
                              public Common::Communication::ICheckConnection
{
public:
    struct Deps
    {
        Common::Communication::Encoding::IEncoder& encoder;
        Common::IMessageBoxesEncoding& encodingBoxes;
        Common::IMessageBoxesTerminal& terminalBoxes;
        Common::Communication::ISendString& gaugeSender;
        Common::Communication::ICheckConnection& gaugeChecker;
        Common::Communication::ISendString& standSender;
        Common::Communication::ICheckConnection& standChecker;
        ConnectedDeviceType& connectedDevice;
    };

    explicit TerminalSignalHandler(const Deps& deps);

    bool sendString(const QByteArray& bytes) override;
    void setConnectionCheck(bool on) override;

    Common::TerminalSignalHandler& handler() { return m_handler; }

private:
    Deps m_deps;
    Common::TerminalSignalHandler m_handler;
};

} // namespace Ryn
