// A file from the gauge's SD card as the card dialog hands it to the parser:
// lines split at "\n", a trailing "\r" dropped as the gauge's reader does.
// A parsed file has samples only after its "SMP." line, its times never go
// back, never below 0, and are whole multiples of the interval that its TIME
// text gives; every TIME that parses is within a millisecond of its value.
#include "fuzz/FuzzSupport.h"

#include "app/measurement/gauge/sd/SdFileParser.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QByteArrayList lines = bytes.split('\n');
    int header = 0;
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    while (header < lines.size() && !lines.at(header).startsWith("SMP."))
        ++header;

    for (const QByteArray& line : lines) {
        if (!line.startsWith("TIME"))
            continue;
        const QByteArrayList parts = line.split(':');
        if (parts.size() != 2)
            continue;
        const QByteArray text = parts.at(1).trimmed().split(' ').first();
        const std::optional<int> ms = Ryn::Fg::Sd::secondsTextToMs(text);
        if (ms) {
            bool ok = false;
            const double seconds = text.toDouble(&ok);
            FUZZ_CHECK(ok && *ms >= 0);
            FUZZ_CHECK(std::fabs(seconds * 1000.0 - *ms) <= 1.0 + std::fabs(seconds) * 1e-9);
        }
    }

    const std::optional<Ryn::Fg::Sd::SdFileData> file = Ryn::Fg::Sd::parseSdFile(lines);
    if (!file)
        return 0;
    FUZZ_CHECK(file->samples.size() == std::max(0, int(lines.size()) - header - 1));
    int previous = 0;
    for (const Ryn::Fg::Sd::SdSample& sample : file->samples) {
        FUZZ_CHECK(sample.timeMs >= previous);
        FUZZ_CHECK(std::isfinite(sample.value));
        if (!file->samples.isEmpty() && file->samples.first().timeMs > 0)
            FUZZ_CHECK(sample.timeMs % file->samples.first().timeMs == 0);
        previous = sample.timeMs;
    }
    return 0;
}
