/*
 * Creates requests through one factory per kind, as the constructor is private. A factory fills
 * only the payload its kind uses; the other fields keep their defaults, such as an empty function
 * or a null firmware pointer.
 */
#include "common/communication/device/EngineOperation.h"

namespace Common::Communication {

EngineOperation EngineOperation::connect()
{
    return EngineOperation(Connect);
}

EngineOperation EngineOperation::disconnect()
{
    return EngineOperation(Disconnect);
}

EngineOperation EngineOperation::tibboInband(const QByteArray& message)
{
    EngineOperation op(TibboInband);
    op.m_bytes = message;
    return op;
}

EngineOperation EngineOperation::command(const DevCommandInfo<>& request)
{
    EngineOperation op(Command);
    op.m_request = request;
    return op;
}

EngineOperation EngineOperation::urgentCommand(const DevCommandInfo<>& request)
{
    EngineOperation op = command(request);
    // The kind stays Command; the flag alone makes isOvertakable() false, so a stop is neither
    // withdrawn nor cut short by a later one.
    op.m_urgent = true;
    return op;
}

EngineOperation EngineOperation::echo(const DevCommandInfo<>& request)
{
    EngineOperation op(Echo);
    op.m_request = request;
    return op;
}

EngineOperation EngineOperation::sendBytes(const QByteArray& data)
{
    EngineOperation op(SendBytes);
    op.m_bytes = data;
    return op;
}

EngineOperation EngineOperation::dropInterface()
{
    return EngineOperation(DropInterface);
}

EngineOperation EngineOperation::firmwareUpload(std::shared_ptr<IFirmwareFileDataIterator> file)
{
    EngineOperation op(FirmwareUpload);
    // Copies of the operation share this one iterator, and the last copy to go releases it.
    op.m_firmware = std::move(file);
    return op;
}

EngineOperation EngineOperation::settings(SettingsFunction function)
{
    EngineOperation op(Settings);
    op.m_settings = std::move(function);
    return op;
}

} // namespace Common::Communication
