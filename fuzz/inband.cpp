// A network module's byte stream with in-band messages (0xFF 0x02 ... 0x0D)
// and escaped device data (0xFF 0xFF). Input: byte 0 is the size of each
// read (1-256), the rest the stream.
#include "fuzz/FuzzSupport.h"

#include "common/communication/inband/InbandParser.h"

#include <cstddef>
#include <cstdint>

using Common::Communication::InbandParser;

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int readSize = data[0] + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data) + 1, int(size) - 1);

    InbandParser whole;
    const QList<QByteArray> wholeMessages = whole.feed(stream);
    const QByteArray wholeData = whole.takeDeviceData();

    InbandParser pieces;
    QList<QByteArray> messages;
    QByteArray deviceData;
    for (int at = 0; at < stream.size(); at += readSize) {
        messages += pieces.feed(stream.mid(at, readSize));
        deviceData += pieces.takeDeviceData();
    }

    // Where the reads split the stream changes nothing, as long as no message
    // outgrows what the parser keeps of it.
    if (stream.size() <= InbandParser::kMaxPendingMessageBytes) {
        FUZZ_CHECK(messages == wholeMessages);
        FUZZ_CHECK(deviceData == wholeData);
    }

    qsizetype out = deviceData.size();
    for (const QByteArray& message : messages) {
        FUZZ_CHECK(!message.contains('\x0D'));
        out += message.size() + 3;
    }
    FUZZ_CHECK(out <= stream.size());
    return 0;
}
