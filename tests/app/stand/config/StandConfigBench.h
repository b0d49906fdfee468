/*
 * Wires the real configuration tab, its controller and the stand controller to a simulated stand,
 * so that tests can act through the widgets and read the result on the wire. A test prepares the
 * simulated stand, calls connectAndShow(), and then calls settled() after each step that makes the
 * controller talk to the stand. Tests that need no stand use the tab without connecting. The
 * counts of ready and error signals run from construction on, so a test compares them with an
 * earlier reading.
 */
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
#include "tests/app/stand/config/ConfigDeps.h"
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
        // Connected before any link exists, so the first ready signal cannot be missed by the wait
        // in connectAndShow().
        QObject::connect(&stand, &Ryn::Stand::HLStandController::ready, &bench.context,
                         [this] { ++readies; });
        QObject::connect(&stand, &Ryn::Stand::HLStandController::error, &bench.context,
                         [this] { ++errors; });
        controller.attachConfigWidget();
    }

    // The stand connected, as the shell reports it, and the tab on display.
    bool connectAndShow()
    {
        // Waits for the total to leave zero, which makes it fit for the first connection of a
        // bench only: later the count is already above zero.
        if (!bench.connectLink() || !QTest::qWaitFor([this] { return readies > 0; }, TestSupport::scaledMs(3000)))
            return false;
        controller.onConnected(Common::Communication::DeviceConnectionInfo());
        tab.show();
        return true;
    }

    // The profile box enabled again: the stand controller's chain has ended.
    bool settled(int timeoutMs = TestSupport::scaledMs(5000))
    {
        // Returns at once if both conditions already hold, so it belongs after the step that
        // starts the exchange.
        return QTest::qWaitFor(
            [this] {
                return form()->profileBox()->isEnabled()
                    && stand.state() == Ryn::Stand::HLStandController::Ready;
            },
            timeoutMs);
    }

    CConfigWidget* form() const { return controller.configWidget(); }
    QString path(const QString& name) const { return folder.filePath(name); }
    // The argument is the number of lines received before the step under test: with 12 noted, the
    // result starts at the thirteenth line.
    QList<QByteArray> wireSince(int from) const { return bench.receivedLines().mid(from); }

    // The order of the members matters. Each is built from ones above it, the tab last, and
    // destruction runs the other way, so the tab goes before its controller and the folder goes
    // last.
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
