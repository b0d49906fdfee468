// A stand firmware file checked before a transfer and cut into the blocks
// sent to the stand's boot loader.
// Input: the file's bytes.
#include "fuzz/FuzzSupport.h"

#include "app/communication/firmware/IntelHexFileCheck.h"
#include "app/communication/firmware/StandFirmwareFileDataIterator.h"

#include <cstddef>
#include <cstdint>

using Ryn::StandFirmwareFileDataIterator;

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), int(size));
    StandFirmwareFileDataIterator blocks(file);
    constexpr int kBlock = StandFirmwareFileDataIterator::kBlockSize;
    FUZZ_CHECK(blocks.count() == (file.size() + kBlock - 1) / kBlock);

    // Whole blocks, the file first, zeros after it.
    QByteArray sent;
    if (!blocks.isEmpty()) {
        do {
            FUZZ_CHECK(blocks.currentLine().size() == kBlock);
            sent += blocks.currentLine();
        } while (blocks.next());
    }
    FUZZ_CHECK(sent.left(file.size()) == file);
    FUZZ_CHECK(sent.mid(file.size()).count('\0') == sent.size() - file.size());

    // The check before a transfer names a line of the file (or the one after
    // its last, where a missing end record belongs), or passes a file whose
    // last record, and only that one, is its end-of-file record (type 01).
    const auto fault = Ryn::intelHexFileFault(file);
    if (fault) {
        FUZZ_CHECK(fault->line >= 0 && fault->line <= file.count('\n') + 2);
        FUZZ_CHECK(!fault->reason.isEmpty());
    } else {
        FUZZ_CHECK(file.startsWith(':'));
        QList<QByteArray> records = file.split('\n');
        while (records.last().trimmed().isEmpty())
            records.removeLast();
        for (int i = 0; i < records.size(); ++i) {
            const bool end = records.at(i).mid(7, 2) == "01";
            FUZZ_CHECK(end == (i == records.size() - 1));
        }
    }
    return 0;
}
