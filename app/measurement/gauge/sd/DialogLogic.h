#pragma once

#include "app/measurement/gauge/sd/IDialogLogic.h"
#include "app/measurement/gauge/sd/IFileDataReceiver.h"
#include "app/measurement/gauge/sd/IFileListReceiver.h"
#include "app/measurement/gauge/sd/SdTrProvider.h"

#include <QByteArray>

namespace Common {
class IFileUtilFactory;
}

namespace Ryn::Fg::Sd {

class IBroker;
class IDataReceiver;

// The SD-card dialog's states and texts: one request at a time, the
// dialog's controls disabled exactly while one is outstanding, a file read's
// progress shown while it lasts and a file that arrives shown in a preview.
// A file read may be cancelled: the gauge sends the rest of the file all the
// same, and the dialog is free again when that has come. While the gauge
// takes no request (no link, or the rest of a file called off earlier still
// coming), the controls wait and the status says why.
class DialogLogic : public IDialogLogic, public IFileListReceiver, public IFileDataReceiver
{
public:
    // Cancelling: a file read called off, whose rest the gauge still sends.
    enum State { Idle = 0, ReadingList = 1, ReadingData = 2, Cancelling = 3 };

    DialogLogic(const Common::IFileUtilFactory& files, IDataReceiver& receiver, IBroker& broker);
    ~DialogLogic() override;
    DialogLogic(const DialogLogic&) = delete;
    DialogLogic& operator=(const DialogLogic&) = delete;

    void setDialog(IDialog* dialog) override;
    void readFileList() override;
    void readFileData(const QByteArray& name) override;
    void cancelFileData() override;
    void start() override;

    void fileListRead(const QByteArrayList& names) override;
    void fileListFailed() override;
    void fileDataProgress(int linesReceived, int linesExpected) override;
    void fileDataRead(const QByteArrayList& lines) override;
    void fileDataFailed() override;

    State state() const { return m_state; }

private:
    void enter(State state);
    // The gauge takes no request (no link, a called-off file's rest still
    // coming): the controls wait and the status says why; true then.
    bool showHold();
    void onHoldChanged();
    // The called-off file is over, whatever its outcome.
    void endCancelling();
    void showStatus(SdTrProvider::Key key);
    void showReadProgress(bool shown);

    const Common::IFileUtilFactory& m_files;
    IDataReceiver& m_receiver;
    IBroker& m_broker;
    IDialog* m_dialog = nullptr;
    QByteArray m_fileName;
    SdTrProvider m_texts;
    State m_state = Idle;
    // The file has arrived: its preview is open, and there is nothing to cancel.
    bool m_previewOpen = false;
    // A hold was shown: the file list is read once it ends.
    bool m_held = false;
};

} // namespace Ryn::Fg::Sd
