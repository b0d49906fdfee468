#pragma once

#include "common/communication/firmware/AbstractFirmwareUploader.h"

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

    // 0x02, number, 255 - number, the 1024 data bytes, 0x01, 0x02.
    static QByteArray frame(int blockNumber, const QByteArray& data);
    static QByteArray headerFrame();
    static QByteArray closingFrame();

private:
    bool run();
    bool waitForStartRequest();
    bool sendFrame(const QByteArray& frame);

    Timings m_timings;
};

} // namespace Ryn::Communication
