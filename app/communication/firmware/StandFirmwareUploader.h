#pragma once

#include "common/communication/firmware/AbstractFirmwareUploader.h"

#include <atomic>

namespace Ryn::Communication {

// The stand's block transfer: after the user starts the update on the stand,
// the stand asks with "C"; a header block named "stand.hex", the file's
// 1024-byte blocks, an end-of-file byte and a closing block of zeros follow,
// each acknowledged with 0x06. start() runs the whole transfer inside the
// call; its waits keep the thread's events running.
class StandFirmwareUploader : public Common::Communication::AbstractFirmwareUploader
{
    Q_OBJECT
public:
    static constexpr int kUploadBaudRate = 115200;
    static constexpr char kAck = 0x06;
    static constexpr char kStartRequest = 'C';
    static constexpr char kEndOfFile = 0x04;

    // The user's time to start the update on the stand.
    static constexpr int kStandSignMs = 30000;
    static constexpr int kStartRequestWaitMs = 1000;
    static constexpr int kStartRequestWaits = 3;
    static constexpr int kAckWaitMs = 1000;
    static constexpr int kFrameTries = 10;
    // How soon a cancel ends the wait for the stand's sign.
    static constexpr int kCancelPollMs = 50;

    struct Timings
    {
        int standSignMs = kStandSignMs;
        int startRequestWaitMs = kStartRequestWaitMs;
        int startRequestWaits = kStartRequestWaits;
        int ackWaitMs = kAckWaitMs;
        int frameTries = kFrameTries;
    };

    explicit StandFirmwareUploader(QObject* parent = nullptr);
    StandFirmwareUploader(const Timings& timings, QObject* parent = nullptr);

    void start() override;
    // Until the stand asks for the transfer the user may give up waiting:
    // the stand is still in its own program and nothing was written.
    bool requestCancel() override;
    // Makes the uploader ready for the next upload (a cancel of the last
    // one is forgotten); before the upload is queued.
    void arm() { m_phase = Armed; }

    // 0x02, number, 255 - number, the 1024 data bytes, 0x01, 0x02.
    static QByteArray frame(int blockNumber, const QByteArray& data);
    static QByteArray headerFrame();
    static QByteArray closingFrame();

private:
    enum Phase { Armed, Waiting, Cancelled, Transferring, Done };

    bool run();
    bool waitForStartRequest();
    bool waitForData(QByteArray& out, int ms);
    bool sendFrame(const QByteArray& frame);

    Timings m_timings;
    std::atomic<int> m_phase{Armed};
};

} // namespace Ryn::Communication
