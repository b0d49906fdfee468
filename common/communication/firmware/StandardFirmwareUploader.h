#pragma once

#include "common/communication/commands/ILineHandler.h"
#include "common/communication/firmware/AbstractFirmwareUploader.h"

class QTimer;

namespace Common::Communication {

class CommandEngine;

// The force gauge's boot-loader protocol: "Sfirmwupd" answered "Mfirmwupd",
// then the file's lines at 115200 baud, each answered "f1" (next), "f2"
// (refused) or "f3" (complete). Every finished upload releases the link and
// deletes it. An uploader may serve several uploads, one after the other.
class StandardFirmwareUploader : public AbstractFirmwareUploader, public ILineHandler
{
    Q_OBJECT
public:
    static constexpr int kUploadBaudRate = 115200;
    static constexpr int kBootloaderReplyMs = 5000;
    static constexpr int kLineReplyMs = 800;
    // How long a device that accepted the last line with "f1" has for its
    // closing "f3".
    static constexpr int kFinishWaitMs = 1000;
    // The boot loader's pause after answering, before the first line.
    static constexpr int kBootloaderSettleMs = 100;

    struct Timings
    {
        int bootloaderReplyMs = kBootloaderReplyMs;
        int lineReplyMs = kLineReplyMs;
        int finishWaitMs = kFinishWaitMs;
        int bootloaderSettleMs = kBootloaderSettleMs;
    };

    enum State : int {
        Idle = 0,
        BootloaderRequested = 1,
        SendingLines = 2,
        Finished = 3,
    };

    explicit StandardFirmwareUploader(QObject* parent = nullptr);
    StandardFirmwareUploader(const Timings& timings, QObject* parent = nullptr);

    void start() override;
    void setInterface(CInterface* iface) override;
    void handleLine(const QByteArray& line) override;

    int state() const { return m_state; }
    CommandEngine* engine() const { return m_engine; }
    QTimer* finishTimer() const { return m_finishTimer; }

private slots:
    void onCommandFinished(int status);
    void onInterfaceDisconnected();
    void onFinishTimer();

private:
    void beginSending();
    void sendCurrentLine();
    void checkFinished();
    void finish(int result);
    void discardCommand();
    void createEngine();

    Timings m_timings;
    CommandEngine* m_engine = nullptr;
    bool m_engineServed = false;
    int m_state = Idle;
    QTimer* m_finishTimer;
    bool m_completionReported = false;
    bool m_finishWaitElapsed = false;
};

} // namespace Common::Communication
