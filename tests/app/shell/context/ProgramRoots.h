#pragma once

#include "app/search/CommunicationDepsContext.h"
#include "app/shell/context/MessageBoxContext.h"
#include "app/shell/context/ProgramContext.h"
#include "app/shell/context/ProgramOpts.h"
#include "common/communication/coders/ICodersManager.h"
#include "common/communication/coders/MultiCoder.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/shell/context/MessageBoxContext.h"
#include "common/shell/context/ProgramContextCommon.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/ListedPorts.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ScaledDeviceTimings.h"

#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

// Both composition roots as the entry function builds them, over an isolated
// settings store and the ports a test lists; boxes are recorded, not shown,
// and questions answered Yes. Torn down in the entry function's order. The
// devices take deviceTimings() unless a test hands in its own.
struct ProgramRoots
{
    ProgramRoots() : ProgramRoots(deviceTimings()) {}

    explicit ProgramRoots(const Ryn::DeviceContext::Timings& timings)
    {
        isolateSettings(folder.path());
        common = new Common::ProgramContextCommon(
            {opts, commonBoxes, depsContext.searchInfo(), depsContext.searchUtilsCreatorCreator(),
             depsContext.baudRateSettings(),
             [](Common::ICodersManager& coders) {
                 coders.addCoder(0);
                 coders.setCurrentCoder(0, Common::Communication::Encoding::MultiCoder::Device);
             },
             0, &ports});
        commonBoxes.messageBoxHandler().setBoxRunner([this](QMessageBox& box) {
            boxes << box.text();
            return int(QMessageBox::Yes);
        });
        common->connectionMessageBoxes().setBoxRunner([this](QMessageBox& box) {
            notices << box.text();
            noticeIcons << box.icon();
        });
        rynBoxes = new Ryn::MessageBoxContext(commonBoxes.messageBoxHandler());
        program = new Ryn::ProgramContext(*common, *rynBoxes, timings);
        program->loadSettings();
    }

    // Both devices' usual reply time and identity reads, with the suite's
    // allowance: its simulator answers from the test thread, which the
    // window's work holds for seconds on a busy machine under the sanitizers.
    static Ryn::DeviceContext::Timings deviceTimings()
    {
        Ryn::DeviceContext::Timings timings = TestSupport::scaledDeviceTimings();
        const int replyMs =
            TestSupport::scaledMs(Common::Communication::CommandEngine::kDefaultReplyTimeoutMs);
        timings.stand.replyTimeoutMs = replyMs;
        // The gauge's stop at the opening waits on the same default: an
        // answer held past it fails the stop, which the user is told.
        timings.gaugeController.replyTimeoutMs = replyMs;
        return timings;
    }

    ~ProgramRoots()
    {
        common->stopCommunicationThread();
        delete program;
        delete rynBoxes;
        delete common;
    }

    QTemporaryDir folder;
    TestSupport::ListedPorts ports;
    Common::MessageBoxContext commonBoxes;
    Ryn::CommunicationDepsContext depsContext;
    Ryn::ProgramOpts opts;
    Common::ProgramContextCommon* common = nullptr;
    Ryn::MessageBoxContext* rynBoxes = nullptr;
    Ryn::ProgramContext* program = nullptr;
    QStringList boxes;
    QStringList notices;
    QList<QMessageBox::Icon> noticeIcons;
};
