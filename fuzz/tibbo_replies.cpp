// Replies of a Tibbo module's management port: the echo datagram the module
// search reads, and the reply to every command the program sends. Input: one
// datagram.
#include "fuzz/FuzzSupport.h"

#include "common/modules/TibboUtils.h"

#include <cstddef>
#include <cstdint>

using namespace Common::Communication::TibboUtils;

namespace {

constexpr int kMacBytes = 6;

// A MAC that was read is the one the reply wrote, byte for byte.
void checkMac(quint64 mac, const QByteArray& body)
{
    if (mac == 0)
        return;
    const QList<QByteArray> parts = body.split('/').value(0).split('.');
    FUZZ_CHECK(parts.size() == kMacBytes);
    for (int i = 0; i < kMacBytes; ++i) {
        const quint64 byte = (mac >> (8 * (kMacBytes - 1 - i))) & 0xFF;
        FUZZ_CHECK(parts.at(i).toULongLong() == byte);
    }
    FUZZ_CHECK(macFromDottedText(macToDottedText(mac)) == mac);
}

} // namespace

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char*>(data), int(size));
    const QByteArray body = datagram.mid(1);

    const EchoSummary summary = parseEchoReply(datagram);
    checkMac(summary.mac, body);
    if (!summary.macText.isEmpty())
        FUZZ_CHECK(macFromDottedText(summary.macText) == summary.mac);

    const ResponseParsingResult echo = parseResponse(datagram, echoCommand());
    if (echo.value().isValid())
        checkMac(echo.value().value<EchoResponse>().mac, body);

    for (int setting = PR; setting <= IB; ++setting) {
        const ResponseParsingResult reply = parseResponse(datagram, getCommand(setting));
        FUZZ_CHECK(reply.isOk() || !reply.value().isValid());
        // What was read goes back out as the same setting.
        if (reply.value().isValid())
            serialize(setCommand(setting, reply.value()));
    }
    for (const CommandInfo& other : {selectCommand(summary.mac), rebootCommand(), loginCommand()})
        FUZZ_CHECK(!parseResponse(datagram, other).value().isValid());
    return 0;
}
