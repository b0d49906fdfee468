/*
 * Runs the transfer as one blocking sequence in which each frame must be acknowledged before the
 * next, and the first failed step ends it. The atomic m_phase settles the race between the
 * transfer and requestCancel(): whichever exchange succeeds first decides. Since run() starts only
 * from Armed, arm() has to precede every further start().
 */
#include "app/communication/firmware/StandFirmwareUploader.h"

#include "app/communication/firmware/StandFirmwareFileDataIterator.h"
#include "common/communication/firmware/FirmwareProgressCounter.h"
#include "common/communication/firmware/FirmwareUploadState.h"
#include "common/communication/firmware/IFirmwareFileDataIterator.h"

#include <QElapsedTimer>

namespace Ryn::Communication {

using namespace Common::Communication;

namespace {

const QByteArray kFileName = QByteArrayLiteral("stand.hex");
constexpr char kBlockStart = 0x02;
const QByteArray kBlockTrailer = QByteArrayLiteral("\x01\x02");

} // namespace

StandFirmwareUploader::StandFirmwareUploader(QObject* parent)
    : StandFirmwareUploader(Timings{}, parent)
{
}

StandFirmwareUploader::StandFirmwareUploader(const Timings& timings, QObject* parent)
    : AbstractFirmwareUploader(parent), m_timings(timings)
{
}

QByteArray StandFirmwareUploader::frame(int blockNumber, const QByteArray& data)
{
    // The number wraps to fit one byte: block 256 goes out as 0 with 255, block 257 as 1 with 254.
    const int number = blockNumber % 256;
    QByteArray bytes;
    bytes.reserve(StandFirmwareFileDataIterator::kBlockSize + 5);
    bytes += kBlockStart;
    bytes += char(number);
    bytes += char(255 - number);
    // Longer data is cut and shorter data zero-filled, so a frame is always 1029 bytes.
    QByteArray block = data.left(StandFirmwareFileDataIterator::kBlockSize);
    block.append(StandFirmwareFileDataIterator::kBlockSize - block.size(), '\0');
    bytes += block;
    bytes += kBlockTrailer;
    return bytes;
}

QByteArray StandFirmwareUploader::headerFrame()
{
    return frame(0, kFileName);
}

QByteArray StandFirmwareUploader::closingFrame()
{
    return frame(0, QByteArray());
}

void StandFirmwareUploader::start()
{
    const bool done = run();
    // Replaces a Cancelled phase too, so a later requestCancel() returns false until arm().
    m_phase = Done;
    emit uploadFinished(done ? 1 : 0);
}

bool StandFirmwareUploader::requestCancel()
{
    int phase = m_phase;
    while (phase == Armed || phase == Waiting) {
        // A failed exchange reloads phase, so the loop condition is tested again on the current
        // value.
        if (m_phase.compare_exchange_weak(phase, Cancelled))
            return true;
    }
    // True as well for a repeated cancel; false once the transfer has begun or ended.
    return phase == Cancelled;
}

bool StandFirmwareUploader::run()
{
    // An empty file would make a transfer of nothing and divide the progress by zero.
    int armed = Armed;
    // A cancel made after arm() but before start() fails this exchange, and nothing is sent.
    if (!m_phase.compare_exchange_strong(armed, Waiting))
        return false;
    if (!hasData() || !handle().interface())
        return false;
    if (handle().baudRate() != kUploadBaudRate && !handle().setBaudRate(kUploadBaudRate))
        return false;
    int waiting = Waiting;
    // A cancel that lands just after the last wait still wins here; past this exchange none is
    // accepted.
    if (!waitForStartRequest() || !m_phase.compare_exchange_strong(waiting, Transferring))
        return false;
    emit uploadState(toUploadStateCode(FirmwareUploadState::SendingData));
    if (!sendFrame(headerFrame()))
        return false;

    IFirmwareFileDataIterator& file = *fileIterator();
    FirmwareProgressCounter progress;
    progress.setTotal(file.count());
    // Numbering starts at 1 because the header took 0. Sending comes before next(), which relies
    // on the hasData() check above.
    for (int n = 1;; ++n) {
        if (!sendFrame(frame(n, file.currentLine())))
            return false;
        if (progress.setCurrent(n))
            emit uploadProgress(progress.percent());
        if (!file.next())
            break;
    }
    // The end-of-file byte goes out bare, without number or padding, yet needs the same
    // acknowledgement.
    return sendFrame(QByteArray(1, kEndOfFile)) && sendFrame(closingFrame());
}

bool StandFirmwareUploader::waitForStartRequest()
{
    QByteArray held;
    if (!waitForData(held, m_timings.standSignMs))
        return false;
    // The stand repeats its "C" while it waits; the header goes out right
    // after a fresh one.
    for (int i = 0; i < m_timings.startRequestWaits; ++i) {
        QByteArray chunk;
        if (!waitForData(chunk, m_timings.startRequestWaitMs))
            continue;
        // Replaced only when something arrived: a silent round keeps the earlier bytes, so a "C"
        // among them still counts at the end.
        held = chunk;
        if (held.startsWith(kStartRequest))
            break;
    }
    return held.contains(kStartRequest);
}

bool StandFirmwareUploader::waitForData(QByteArray& out, int ms)
{
    // In short slices, so that a cancel is heard while the user is waited for.
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        if (m_phase == Cancelled)
            return false;
        const qint64 left = ms - elapsed.elapsed();
        if (left <= 0)
            return false;
        if (handle().waitForData(out, int(qMin<qint64>(left, kCancelPollMs))))
            return true;
    }
}

bool StandFirmwareUploader::sendFrame(const QByteArray& frame)
{
    return handle().sendExpectingFirstByte(frame, m_timings.frameTries, kAck, m_timings.ackWaitMs);
}

} // namespace Ryn::Communication

#include "moc_StandFirmwareUploader.cpp"
