/*
 * Copies name, description and manufacturer of each port that Qt reports, asking the system anew
 * on every call.
 */
#include "common/communication/links/SystemSerialPortLister.h"

#include <QSerialPortInfo>

namespace Common::Communication {

QList<SerialPortEntry> SystemSerialPortLister::availablePorts() const
{
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.description(), info.manufacturer()});
    return ports;
}

const SystemSerialPortLister& SystemSerialPortLister::instance()
{
    // Built on first use; C++ guarantees one construction even when threads race for it.
    static const SystemSerialPortLister lister;
    return lister;
}

} // namespace Common::Communication
