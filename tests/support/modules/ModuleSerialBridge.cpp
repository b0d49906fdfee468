/*
 * Passes bytes both ways between a data connection and a device, and drops them while the module's
 * BR setting is not the index of the device's rate. The setting is read again for each chunk, so a
 * change made over the management port counts from the next bytes on.
 */
#include "tests/support/modules/ModuleSerialBridge.h"

#include "common/modules/TibboUtils.h"
#include "tests/support/modules/SimulatedTibboModule.h"

namespace TestSupport {

ModuleSerialBridge::ModuleSerialBridge(DeviceEndpoint& link, const SimulatedTibboModule& module,
                                       int deviceRate, QObject* parent)
    : DeviceEndpoint(parent)
    , m_link(link)
    , m_module(module)
    , m_deviceRate(deviceRate)
{
    connect(&m_link, &DeviceEndpoint::bytesReceived, this, [this](const QByteArray& data) {
        if (ratesMatch())
            emit bytesReceived(data);
    });
}

bool ModuleSerialBridge::ratesMatch() const
{
    const int index = Common::Communication::TibboUtils::baudRateIndex(m_deviceRate);
    // A negative index never matches, whatever BR holds.
    return index >= 0 && m_module.setting("BR") == QByteArray::number(index);
}

bool ModuleSerialBridge::write(const QByteArray& data)
{
    // Bytes lost to a wrong rate still count as written; false can only come from the link.
    return ratesMatch() ? m_link.write(data) : true;
}

bool ModuleSerialBridge::isConnected() const
{
    return m_link.isConnected();
}

bool ModuleSerialBridge::hasPendingOutput() const
{
    return m_link.hasPendingOutput();
}

} // namespace TestSupport
