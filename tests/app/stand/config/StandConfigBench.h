#pragma once

#include "app/communication/controllers/HLStandController.h"
#include "app/communication/tasks/TaskManager.h"
#include "app/measurement/texts/TabConfigTranslationProvider.h"
#include "app/shell/IControllerDeps.h"
#include "app/shell/messages/IMessageBoxes.h"
#include "app/shell/messages/IStandMessageBoxes.h"
#include "app/shell/messages/MessageBoxManager.h"
#include "app/stand/config/CConfigWidget.h"
#include "app/stand/config/CTabStandConfig.h"
#include "app/stand/config/TabStandConfigController.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/data/widgets/GetSetInterface.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/shell/messages/IMessageBoxControllerDeps.h"
#include "common/shell/messages/MessageBoxQueue.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/messages/IMessageBoxesUnsavedWorkspace.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/common/data/files/RecordingFileMessages.h"
#include "tests/support/RecordingMessageBoxHandler.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ScaledDeviceTimings.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// The questions of the configuration tab, answered from a script and logged
// in the order asked.
struct ConfigQuestions : Common::IMessageBoxesUnsavedWorkspace, Ryn::Stand::IMessageBoxes
{
    QStringList asked;
    bool discardWorkspace = true;
    bool loadDifferentApp = true;

    bool askDiscardUnsavedWorkspace() override
    {
        asked << "unsaved";
        return discardWorkspace;
    }
    bool askLoadDifferentApp() override
    {
        asked << "different app";
        return loadDifferentApp;
    }
    void showSetActiveProfileFailed(const QString&) override {}
    void showProfileParsingFailed() override {}
    void showLoadProfileFailed(int, const QString&) override {}
    void showLoadStepFailed(int, const QString&) override {}
    void showProfileUploadFailed(int, const QString&) override {}
    void showProfileWriteFailed(int, const QString&) override {}
    void showLoadProfileCountFailed(const QString&) override {}
    void showLoadProfileIdFailed(int, const QString&) override {}
    void showLoadMaxStepCountFailed(const QString&) override {}
    void showSetIntervalFailed(const QString&) override {}
    void showStartSendingFailed(const QString&) override {}
    void showStopSendingFailed(const QString&) override {}
    void showStartProfileFailed(const QString&) override {}
    void showResetProfileFailed(const QString&) override {}
    void showGaugeNotConnected() override {}
    void showStopBeforeLoading() override {}
    void showSetPositionSpeedFailed(const QString&) override {}
    void showStopStandFailed(const QString&) override {}
    void showStopProfileFailed(const QString&) override {}
    void showStopNotConfirmed(const QString&) override {}
    bool askMoveToHome() override { return false; }
};

// The application's bundle as the configuration tab meets it: file and JSON
// messages recorded, questions answered from the script, the other boxes
// recorded.
struct ConfigDeps : Ryn::IControllerDeps, Ryn::IMessageBoxes, Common::IMessageBoxControllerDeps
{
    ConfigDeps(RecordingFileMessages& fileMessages, ConfigQuestions& questions)
        : fileMessages(fileMessages), questions(questions), files(fileMessages)
    {
    }

    Common::IMessageBoxQueue& messageBoxQueue() override { return queue; }
    Ryn::IMessageBoxes& messageBoxes() override { return *this; }
    Common::Communication::Encoding::ICoder* defaultCoder() override { return nullptr; }
    Common::ICsvControllerDeps& csvControllerDeps() override { return csv; }
    Common::IMessageBoxControllerDeps& commonMessageBoxes() override { return *this; }
    Common::IFileUtilFactory& fileUtilFactory() override { return files; }

    Ryn::Stand::IMessageBoxes& standMessages() override { return questions; }
    Ryn::Fg::IMessageBoxes& forceGaugeMessages() override { return gaugeMessages; }

    Common::IMessageBoxesTerminal& terminalMessages() override { return others; }
    Common::INothingtoSaveMessageBox& nothingToSaveMessage() override { return others; }
    Common::IClearDataMessageBox& clearDataMessage() override { return others; }
    Common::IMessageBoxesJson& jsonMessages() override { return fileMessages; }
    Common::IMessageBoxesEncoding& encodingMessages() override { return others; }
    Common::IMessageBoxFirmware& firmwareMessages() override { return others; }
    Common::IMessageExportMessageBoxes& exportMessages() override { return others; }
    Common::IMessageBoxesUnsavedResults& unsavedResultsMessages() override { return others; }
    Common::IMessageBoxesUnsavedWorkspace& unsavedWorkspaceMessages() override { return questions; }

    RecordingFileMessages& fileMessages;
    ConfigQuestions& questions;
    Common::FileUtilFactory files;
    RecordingMessageBoxHandler recorded;
    Common::MessageBoxesAggregated others{recorded};
    Ryn::MessageBoxManager gaugeMessages{recorded};
    Common::MessageBoxQueue queue{recorded};
    Common::CsvControllerDeps csv{recorded};
};

// The configuration tab and its controller over a stand controller that
// speaks to a simulated stand on a pseudo-terminal; settings and files in a
// temporary folder.
struct StandConfigBench
{
    // No test here waits for a reply to time out.
    static inline const int kReplyTimeoutMs = TestSupport::scaledMs(1000);

    StandConfigBench()
    {
        isolateSettings(folder.path());
        Ryn::Communication::Stand::registerTaskMetaTypes();
        stand.setDevice(bench.device);
        stand.setConnectionCheck(false);
        QObject::connect(&stand, &Ryn::Stand::HLStandController::ready, &bench.context,
                         [this] { ++readies; });
        QObject::connect(&stand, &Ryn::Stand::HLStandController::error, &bench.context,
                         [this] { ++errors; });
        controller.attachConfigWidget();
    }

    // The stand connected, as the shell reports it, and the tab on display.
    bool connectAndShow()
    {
        if (!bench.connectLink() || !QTest::qWaitFor([this] { return readies > 0; }, TestSupport::scaledMs(3000)))
            return false;
        controller.onConnected(Common::Communication::DeviceConnectionInfo());
        tab.show();
        return true;
    }

    // The profile box enabled again: the stand controller's chain has ended.
    bool settled(int timeoutMs = TestSupport::scaledMs(5000))
    {
        return QTest::qWaitFor(
            [this] {
                return form()->profileBox()->isEnabled()
                    && stand.state() == Ryn::Stand::HLStandController::Ready;
            },
            timeoutMs);
    }

    CConfigWidget* form() const { return controller.configWidget(); }
    QString path(const QString& name) const { return folder.filePath(name); }
    QList<QByteArray> wireSince(int from) const { return bench.receivedLines().mid(from); }

    QTemporaryDir folder;
    TestSupport::StandDeviceBench bench{kReplyTimeoutMs};
    Ryn::TaskManager queue;
    Ryn::Stand::HLStandController stand{queue, TestSupport::scaledDeviceTimings().standController};
    RecordingFileMessages fileMessages;
    ConfigQuestions questions;
    ConfigDeps deps{fileMessages, questions};
    Common::FileUtilFactory& files = deps.files;
    TabConfigTranslationProvider texts{nullptr};
    Ryn::TabStandConfigController controller{deps, stand.standInfoGetter(), stand};
    CTabStandConfig tab{texts, controller};
    int readies = 0;
    int errors = 0;
};
