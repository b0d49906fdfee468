/*
 * Gives Qt's meta-type system run-time names for the records and statuses that module code passes
 * around. A queued connection has to copy its arguments into an event, so the types must be known
 * to Qt before such a connection carries them; call this function ahead of that.
 */
#include "common/modules/ModuleMetaTypes.h"

#include "common/communication/records/DevNetworkInterface.h"
#include "common/modules/EspUdp.h"
#include "common/modules/EspUtils.h"
#include "common/modules/ModuleConfig.h"
#include "common/modules/SetConfigResultFull.h"
#include "common/modules/SetSerialParamsParam.h"
#include "common/modules/SetSerialParamsResult.h"
#include "common/modules/TibboUdp.h"
#include "common/modules/TibboUtils.h"

#include <QSerialPort>

namespace Common::Communication {

void registerModuleMetaTypes()
{
    // Registered under its bare name, unlike the module types below that carry their namespace; a
    // lookup by name compares text, so the spelling matters.
    qRegisterMetaType<DevNetworkInterface>("DevNetworkInterface");
    qRegisterMetaType<QSerialPort::Parity>("QSerialPort::Parity");
    qRegisterMetaType<TibboUtils::RoutingMode>("Common::Communication::TibboUtils::RoutingMode");
    qRegisterMetaType<TibboUtils::Protocol>("Common::Communication::TibboUtils::Protocol");
    qRegisterMetaType<TibboUtils::EchoResponse>("Common::Communication::TibboUtils::EchoResponse");
    qRegisterMetaType<TibboUdpFinishStatus>("Common::Communication::TibboUdpFinishStatus");
    // This record and the next three are also declared with Q_DECLARE_METATYPE in their headers,
    // which lets a QVariant hold them; the call here adds the run-time name.
    qRegisterMetaType<ModuleConfig>("Common::Communication::ModuleConfig");
    qRegisterMetaType<SetConfigResultFull>("Common::Communication::SetConfigResultFull");
    qRegisterMetaType<SetSerialParamsParam>("Common::Communication::SetSerialParamsParam");
    qRegisterMetaType<SetSerialParamsResult>("Common::Communication::SetSerialParamsResult");
    qRegisterMetaType<EspUtils::SelectParams>("Common::Communication::EspUtils::SelectParams");
    qRegisterMetaType<EspUtils::StaIpConfig>("Common::Communication::EspUtils::StaIpConfig");
    qRegisterMetaType<EspUtils::TcpConfig>("Common::Communication::EspUtils::TcpConfig");
    qRegisterMetaType<EspUtils::Config>("Common::Communication::EspUtils::Config");
    qRegisterMetaType<EspUdpFinishedStatus>("Common::Communication::EspUdpFinishedStatus");
}

} // namespace Common::Communication
