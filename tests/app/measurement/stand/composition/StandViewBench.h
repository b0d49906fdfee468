/*
 * Sets up a whole stand page for a test and drives it against a simulated device. Construction
 * wires the page to its bundle and prepares it but opens no link; a test then calls connect() or
 * connectWithProfiles(), acts on the widgets through the accessors, and reads the outcome from the
 * run data, the device or the recorded boxes. The members are built on one another, so their
 * declaration order is part of the setup.
 */
#pragma once

#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/measurement/stand/IAppControls.h"
#include "app/measurement/stand/composition/TabViewBundle.h"
#include "app/measurement/stand/view/CTabStandView.h"
#include "app/measurement/texts/TabViewTrPovider.h"
#include "app/shell/messages/MessageBoxManager.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "tests/app/measurement/stand/StandRunTestSupport.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/support/RecordingMessageBoxHandler.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ConnectedStandController.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// The stand view as the program builds it (bundle, page, prepareTab) over the
// stand controller of a simulated stand on a pseudo-terminal; every message
// box recorded, questions answered with `boxes.answer`.
struct StandViewBench
{
    static Ryn::Communication::NStand::Timings timings()
    {
        Ryn::Communication::NStand::Timings t;
        // Only the reply timeout is scaled by the time factor; the echo silence below stays at 100
        // ms whatever the factor is.
        t.replyTimeoutMs = TestSupport::scaledMs(1000);
        t.echoSilenceMs = 100;
        return t;
    }

    static Common::Communication::DeviceConnectionInfo standInfo(const QString& serial = "SN10042")
    {
        Common::Communication::DeviceConnectionInfo info;
        info.device.serialNumber = serial;
        info.device.model = QStringLiteral("XY-300");
        return info;
    }

    explicit StandViewBench(int scrollMs = CTabStandView::kScrollIntervalMs,
                            const Ryn::Communication::NStand::Timings& standTimings = timings())
        : stand(standTimings), tab(texts, bundle.tabController(), nullptr, scrollMs)
    {
        // Registered before any link is opened, so the protocol's types are known to Qt's
        // meta-type system by the time signals carry them.
        Ryn::Communication::Stand::registerStandProtocolMetaTypes();
        csv.csvSettings().setColumnSeparator({false, ";"});
        csv.csvSettings().setDecimalSeparator(Common::CSV::Dot);
        // The bundle must have its view before prepareTab() is called on its controller.
        bundle.setTabView(&tab);
        bundle.tabController().prepareTab();
    }
    // The body runs before any member is destroyed, so the bundle lets go of the view while both
    // still exist; tab, declared last, is then destroyed first.
    ~StandViewBench() { bundle.setTabView(nullptr); }
    // The bundle holds the address of this bench's own tab, which a copied bench would not match.
    StandViewBench(const StandViewBench&) = delete;
    StandViewBench& operator=(const StandViewBench&) = delete;

    // The link is up and the controller ready; the shell's connection notice
    // comes with the controller's connected(), just before its first ready().
    bool connect(const QString& serial = "SN10042")
    {
        // Hooked up before stand.connect(), as the signal is emitted during that call.
        const auto notice = QObject::connect(
            &stand.controller, &Ryn::Stand::HLStandController::connected, &stand.controller,
            [this, serial] { bundle.connectionListener().onConnected(standInfo(serial)); });
        const bool connected = stand.connect();
        // Removed whether or not the link came up; otherwise a second connect() would notify the
        // listener twice, once with the earlier serial.
        QObject::disconnect(notice);
        return connected;
    }
    // A stand with `profiles` Peak profiles and runs of `runLength` lines,
    // connected with the page shown, its profile list read and the stand ready.
    bool connectWithProfiles(int profiles, int runLength)
    {
        device().setProfileCount(profiles);
        // Slots count from 1, so the second profile is stored as "p2,M,1,2,3,4,D,N". All of this
        // is done before connecting, so that the list read finds it.
        for (int i = 1; i <= profiles; ++i)
            device().storeProfile('P', i, "p" + QByteArray::number(i) + ",M,1,2,3,4,D,N");
        device().setRunLength(runLength);
        tab.show();
        // A failed connect() returns false at once, without waiting. Otherwise the event loop runs
        // until all three conditions hold together, or gives false after the scaled 5 seconds.
        return connect()
            && QTest::qWaitFor([this, profiles] {
                   return profileBox()->count() == profiles && profileBox()->isEnabled()
                       && stand.controller.state() == Ryn::Stand::HLStandController::Ready;
               }, TestSupport::scaledMs(5000));
    }
    // What the shell does when the device goes.
    void disconnect()
    {
        stand.controller.onDisconnected();
        bundle.disconnectionListener().onDisconnected();
    }

    Ryn::Stand::TabViewContext& context() { return bundle.context(); }
    Ryn::Stand::StandRunData& data() { return context().run().runData(); }
    TestSupport::SimulatedStand& device() { return *stand.stand; }
    // Gives null when no button in the page has this object name.
    QPushButton* button(const char* name) { return tab.findChild<QPushButton*>(name); }
    QComboBox* appBox() { return tab.findChild<QComboBox*>("appBox"); }
    QComboBox* profileBox() { return tab.appControls().profileBox(); }
    QSpinBox* intervalBox() { return tab.appControls().intervalBox(); }
    // Lists texts in the order they were recorded, from `boxes` alone; what reaches csvBoxes or
    // queue is not included.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& request : boxes.requests)
            texts << request.text;
        return texts;
    }

    TestSupport::ConnectedStandController stand;
    RecordingMessageBoxHandler boxes;
    Common::MessageBoxesAggregated messages{boxes};
    Ryn::MessageBoxManager standMessages{boxes};
    RecordingQueue queue;
    RecordingBoxHandler csvBoxes;
    Common::CsvControllerDeps csv{csvBoxes};
    Ryn::TabViewTrPovider texts{nullptr};
    Ryn::Stand::TabViewBundle bundle{
        {stand.controller, csv, queue, standMessages, messages, messages, messages}};
    // Has to stay after texts and bundle, since its constructor uses both.
    CTabStandView tab;
};
