/*
 * Supplies the firmware dialog's source texts; their order has to follow the Key enum, so index 0
 * is the instruction, 1 the gauge and 2 the stand.
 */
#include "app/communication/firmwareui/FirmwareUpdateTrProvider.h"

namespace Ryn {

FirmwareUpdateTrProvider::FirmwareUpdateTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Initialize update from stand (Menu > Coniguration > Firmware "
                                 "update > Yes)\nYou have 30 seconds after which the process will "
                                 "be aborted"),
                      QT_TR_NOOP("Force gauge"), QT_TR_NOOP("Stand")},
                     parent)
{
}

} // namespace Ryn

#include "moc_FirmwareUpdateTrProvider.cpp"
