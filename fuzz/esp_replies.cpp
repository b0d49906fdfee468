// Replies of an ESP module's management port: its status, its configuration
// and the confirmations of the other commands. Input: one datagram.
#include "fuzz/FuzzSupport.h"

#include "common/communication/records/DevNetworkInterface.h"
#include "common/modules/EspUtils.h"

#include <cstddef>
#include <cstdint>

using namespace Common::Communication::EspUtils;

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), int(size));

    const StatusResponse status = parseStatusResponse(reply);
    // A MAC that was read is written back as the same MAC.
    FUZZ_CHECK(Common::Communication::macFromText(Common::Communication::macToStrLower(status.mac))
               == status.mac);

    const ResponseParsingResult config = parseResponse(reply, ReadConfig);
    if (config.ok) {
        FUZZ_CHECK(config.value.userType() == qMetaTypeId<Config>());
        const Config read = config.value.value<Config>();
        FUZZ_CHECK(read.routingMode == 0 || read.routingMode == 1);
        // What was read can be written back.
        TcpConfig tcp;
        tcp.mode = read.routingMode;
        tcp.port = read.port;
        tcp.remoteIp = read.remoteIp;
        serialize(CommandInfo(TcpConfigure, QVariant::fromValue(tcp)));
    } else {
        FUZZ_CHECK(!config.value.isValid());
    }

    for (const int id : {Status, SelectModule, StaIpConfigure, TcpConfigure, TcpStart})
        FUZZ_CHECK(!parseResponse(reply, id).value.isValid());
    return 0;
}
