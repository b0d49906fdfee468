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
// dialog's controls disabled exactly while one is outstanding, and a file
// that arrives shown in a preview.
class DialogLogic : public IDialogLogic, public IFileListReceiver, public IFileDataReceiver
{
public:
    enum State { Idle = 0, ReadingList = 1, ReadingData = 2 };

    DialogLogic(const Common::IFileUtilFactory& files, IDataReceiver& receiver, IBroker& broker);

    void setDialog(IDialog* dialog) override;
    void readFileList() override;
    void readFileData(const QByteArray& name) override;
    void start() override;

    void fileListRead(const QByteArrayList& names) override;
    void fileListFailed() override;
    void fileDataRead(const QByteArrayList& lines) override;
    void fileDataFailed() override;

    State state() const { return m_state; }

private:
    void enter(State state);
    void showStatus(SdTrProvider::Key key);

    const Common::IFileUtilFactory& m_files;
    IDataReceiver& m_receiver;
    IBroker& m_broker;
    IDialog* m_dialog = nullptr;
    QByteArray m_fileName;
    SdTrProvider m_texts;
    State m_state = Idle;
};

} // namespace Ryn::Fg::Sd
