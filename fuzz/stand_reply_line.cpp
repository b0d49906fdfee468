// What a received stand line is to an owed reply: a status line, a line the
// stand streams of its own, or a line that may answer a read. Input: one line
// (a trailing "\r" and NUL padding are kept, as the stand may send them).
#include "fuzz/FuzzSupport.h"

#include "app/communication/stand/StandLineHandler.h"
#include "app/communication/stand/StandReplyLine.h"

#include <cstddef>
#include <cstdint>

using namespace Ryn::Communication;

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray line(reinterpret_cast<const char*>(data), int(size));
    const bool status = Stand::isStatusLine(line);
    const bool streamed = Stand::isStreamedLine(line);
    const bool dataReply = Stand::isDataReply(line);

    // Every line is exactly one of the three: a status line taken for a
    // streamed one (or the other way round) would settle or drop the wrong reply.
    FUZZ_CHECK(int(status) + int(streamed) + int(dataReply) == 1);

    // A line the stream takes as a result or a test's end never answers a
    // read: a read would otherwise take a result line for its value. The
    // handler also takes a refusal no command took, to hand it on: that one
    // is a status line.
    StandLineHandler stream;
    if (stream.handleStandLine(line))
        FUZZ_CHECK(streamed || status);
    return 0;
}
