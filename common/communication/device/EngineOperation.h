#pragma once

#include "common/communication/commands/DevCommandInfo.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace Common::Communication {

class IFirmwareFileDataIterator;
class IInterfaceSettings;

// One request to a device engine.
class EngineOperation
{
public:
    enum Kind : int {
        Connect = 0,
        Disconnect = 1,
        TibboInband = 2,
        Command = 3,
        Echo = 4,
        SendBytes = 5,
        DropInterface = 6,
        FirmwareUpload = 7,
        Settings = 8,
    };

    using SettingsFunction = std::function<void(IInterfaceSettings*)>;

    static EngineOperation connect();
    static EngineOperation disconnect();
    static EngineOperation tibboInband(const QByteArray& message);
    static EngineOperation command(const DevCommandInfo<>& request);
    // A command that must not wait (a stop): it goes before every other
    // command, cuts short the one on its way and withdraws the one waiting.
    static EngineOperation urgentCommand(const DevCommandInfo<>& request);
    static EngineOperation echo(const DevCommandInfo<>& request);
    static EngineOperation sendBytes(const QByteArray& data);
    static EngineOperation dropInterface();
    static EngineOperation firmwareUpload(std::shared_ptr<IFirmwareFileDataIterator> file);
    static EngineOperation settings(SettingsFunction function);

    Kind kind() const { return m_kind; }
    bool isUrgent() const { return m_urgent; }
    // A command or an echo, which an urgent command may overtake.
    bool isOvertakable() const { return (m_kind == Command || m_kind == Echo) && !m_urgent; }
    const DevCommandInfo<>& request() const { return m_request; }
    const QByteArray& bytes() const { return m_bytes; }
    const SettingsFunction& settingsFunction() const { return m_settings; }
    const std::shared_ptr<IFirmwareFileDataIterator>& firmware() const { return m_firmware; }

private:
    explicit EngineOperation(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    bool m_urgent = false;
    DevCommandInfo<> m_request;
    QByteArray m_bytes;
    SettingsFunction m_settings;
    std::shared_ptr<IFirmwareFileDataIterator> m_firmware;
};

} // namespace Common::Communication
