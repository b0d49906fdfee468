#pragma once

#include "app/communication/firmware/StandFirmwareFileDataIterator.h"
#include "app/communication/firmware/StandFirmwareUploader.h"
#include "tests/support/TimeFactor.h"

#include <QList>

namespace TestSupport {

// The stand's block transfer with short waits for a quick suite, each with the
// suite's allowance: an acknowledgement later than its wait makes the
// uploader send the frame again.
inline Ryn::Communication::StandFirmwareUploader::Timings fastStandUploads()
{
    Ryn::Communication::StandFirmwareUploader::Timings t;
    t.standSignMs = scaledMs(1500);
    t.startRequestWaitMs = scaledMs(300);
    t.ackWaitMs = scaledMs(300);
    return t;
}

// The frames of a whole transfer of the file, each once: the header, the
// file's blocks, the end-of-file byte and the closing block.
inline QList<QByteArray> standUploadFrames(const QByteArray& file)
{
    using Ryn::Communication::StandFirmwareUploader;
    QList<QByteArray> frames{StandFirmwareUploader::headerFrame()};
    Ryn::StandFirmwareFileDataIterator blocks(file);
    int n = 1;
    do
        frames << StandFirmwareUploader::frame(n++, blocks.currentLine());
    while (blocks.next());
    frames << QByteArray(1, StandFirmwareUploader::kEndOfFile) << StandFirmwareUploader::closingFrame();
    return frames;
}

} // namespace TestSupport
