/*
 * Turns a serial connection record into a serial link with the record's port, rate and label.
 */
#include "tests/support/search/PtyInterfaceFactory.h"

#include "common/communication/links/CRS232.h"

namespace TestSupport {

Common::Communication::CInterface* PtyInterfaceFactory::createInterface(
    const Common::Communication::ConnectionInfo& connection)
{
    // Null tells the caller that this factory has no link for the record.
    if (!connection.hasSerial())
        return nullptr;
    const auto serial = connection.serial();
    return new Common::Communication::CRS232(serial.portName(), serial.baudRate(), serial.label(),
                                             nullptr, kSettlingTimeMs);
}

} // namespace TestSupport
