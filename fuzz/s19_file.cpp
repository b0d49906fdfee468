// An S-record firmware file checked before an upload and cut into the lines
// sent to the boot loader.
// Input: the file's bytes.
#include "fuzz/FuzzSupport.h"

#include "common/communication/firmware/S19FileCheck.h"
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"

#include <cstddef>
#include <cstdint>

using Common::Communication::S19FirmwareFileDataIterator;

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), int(size));
    S19FirmwareFileDataIterator lines(file);
    FUZZ_CHECK(lines.isEmpty() == file.isEmpty());

    // The lines, walked to the end, are the file byte for byte; only the last
    // may lack its "\n".
    QByteArray sent;
    int walked = 0;
    do {
        const QByteArray line = lines.currentLine();
        FUZZ_CHECK(lines.currentIndex() == walked);
        FUZZ_CHECK(line.indexOf('\n') < 0 || line.indexOf('\n') == line.size() - 1);
        if (walked + 1 < lines.count())
            FUZZ_CHECK(line.endsWith('\n'));
        sent += line;
        ++walked;
    } while (lines.next());
    FUZZ_CHECK(walked == qMax(lines.count(), 1));
    FUZZ_CHECK(sent == file);
    FUZZ_CHECK(!lines.next());

    // The check before an upload names a line of the file (or the one after
    // its last, where a missing end record belongs), or passes a file whose
    // last record, and only that one, is its end record (S7, S8, S9).
    const auto fault = Common::Communication::s19FileFault(file);
    if (fault) {
        FUZZ_CHECK(fault->line >= 0 && fault->line <= file.count('\n') + 2);
        FUZZ_CHECK(!fault->reason.isEmpty());
    } else {
        FUZZ_CHECK(file.startsWith('S'));
        QList<QByteArray> records = file.split('\n');
        while (records.last().trimmed().isEmpty())
            records.removeLast();
        for (int i = 0; i < records.size(); ++i) {
            const QByteArray type = records.at(i).left(2);
            const bool end = type == "S7" || type == "S8" || type == "S9";
            FUZZ_CHECK(end == (i == records.size() - 1));
        }
    }
    return 0;
}
