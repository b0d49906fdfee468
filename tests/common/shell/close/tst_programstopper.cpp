/*
 * Checks how closing the program is held back until running work has ended, and some helpers used
 * around it. ProgramStopper gets finished checks and stop actions. A close that cannot happen at
 * once disables its close object, runs the actions and stays pending until onTryToClose finds
 * every check done or cancelClose gives it up. The tests follow this through counters that outlive
 * the close object. The last ones cover the question asked before data is cleared, the saved flag
 * and the workspace value.
 */
#include "common/data/plots/IClearable.h"
#include "common/shell/close/AskCleaner.h"
#include "common/shell/close/IClose.h"
#include "common/shell/close/IEmpty.h"
#include "common/shell/close/ProgramStopper.h"
#include "common/shell/close/SavedChangesUtils.h"
#include "common/shell/close/SavedFlag.h"
#include "common/shell/close/Workspace.h"
#include "common/shell/messages/IClearDataMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Kept apart from the close object, so that its deletion can be counted too.
struct CloseLog
{
    int disabled = 0;
    int enabled = 0;
    int closed = 0;
    int deleted = 0;
};

// The stopper takes this object over through a unique_ptr, so a test can no longer look at it and
// reads the log instead. The log is held by reference and must be declared before the stopper,
// because the destructor still writes to it.
class LoggedClose : public Common::IClose
{
public:
    explicit LoggedClose(CloseLog& log) : m_log(log) {}
    ~LoggedClose() override { ++m_log.deleted; }
    void disable() override { ++m_log.disabled; }
    void enable() override { ++m_log.enabled; }
    void close() override { ++m_log.closed; }

private:
    CloseLog& m_log;
};

// One object plays all three roles AskCleaner needs. Since isEmpty and clear share rows, a clear
// shows at once in both, and answer is the reply given to every question.
struct Data : Common::IEmpty, Common::IClearable, Common::IClearDataMessageBox
{
    bool isEmpty() const override { return rows == 0; }
    void clear() override { rows = 0; }
    bool askClearData() override
    {
        ++questions;
        return answer;
    }
    int rows = 0;
    int questions = 0;
    bool answer = false;
};

} // namespace

class TestProgramStopper : public QObject
{
    Q_OBJECT

private slots:
    void nothingRunningClosesAtOnce();
    void pendingCloseWaitsForEveryCheck();
    void pendingCloseWaitsForAnOpenBox();
    void secondRequestWhilePendingIsRefused();
    void calledOffCloseGivesTheWindowBack();
    void doneCheckIsNotAskedAgain();
    void askCleanerAsksOnlyForData_data();
    void askCleanerAsksOnlyForData();
    void savedFlagFollowsDataSignals();
    void workspaceAlwaysEmits();
};

void TestProgramStopper::nothingRunningClosesAtOnce()
{
    CloseLog log;
    Common::ProgramStopper stopper;
    int actions = 0;
    stopper.addFinishedCheck([] { return true; });
    stopper.addStopAction([&] { ++actions; });
    // True means there is nothing to wait for. The stop actions are skipped and the close object
    // is not kept: it is deleted while the stopper still lives.
    QVERIFY(stopper.tryClose(std::make_unique<LoggedClose>(log)));
    QCOMPARE(log.disabled, 0);
    QCOMPARE(actions, 0);
    QCOMPARE(log.deleted, 1);
    QVERIFY(!stopper.isClosePending());
}

void TestProgramStopper::pendingCloseWaitsForEveryCheck()
{
    CloseLog log;
    Common::ProgramStopper stopper;
    bool searchStopped = false;
    bool disconnected = false;
    QStringList order;
    stopper.addFinishedCheck([&] { return searchStopped; });
    stopper.addFinishedCheck([&] { return disconnected; });
    stopper.addStopAction([&] { order << "first"; });
    stopper.addStopAction([&] { order << "second"; });

    // False means the close is now pending. The object has been disabled and the actions have run,
    // in the order they were added, before the call returns.
    QVERIFY(!stopper.tryClose(std::make_unique<LoggedClose>(log)));
    QCOMPARE(log.disabled, 1);
    QCOMPARE(order, (QStringList{"first", "second"}));
    QVERIFY(stopper.isClosePending());

    searchStopped = true;
    stopper.onTryToClose();
    // One of the two checks is done, which is not enough.
    QCOMPARE(log.closed, 0);
    disconnected = true;
    stopper.onTryToClose();
    QCOMPARE(log.closed, 1);
    QCOMPARE(log.deleted, 0); // held until the stopper goes
}

void TestProgramStopper::pendingCloseWaitsForAnOpenBox()
{
    CloseLog log;
    Common::ProgramStopper stopper;
    bool disconnected = false;
    stopper.addFinishedCheck([&] { return disconnected; });
    QVERIFY(!stopper.tryClose(std::make_unique<LoggedClose>(log)));

    // A warning of the release comes up before the link has gone.
    QDialog box;
    // Shown modal without exec(), so that the test goes on while the box is open.
    box.setModal(true);
    box.show();
    // Waits until Qt reports the box as modal. Before that, the attempts below could close at once
    // and prove nothing.
    QTRY_COMPARE(QApplication::activeModalWidget(), &box);
    disconnected = true;
    stopper.onTryToClose();
    stopper.onTryToClose();
    // Gives a close that was merely postponed to the event loop its chance to show up before the
    // count is read.
    QCoreApplication::processEvents();
    QCOMPARE(log.closed, 0);

    box.accept();
    // Nobody calls onTryToClose again: the stopper comes back by itself once the box has gone. The
    // two attempts made meanwhile must end in a single close, which the second count confirms.
    QTRY_COMPARE(log.closed, 1);
    QCoreApplication::processEvents();
    QCOMPARE(log.closed, 1);
}

void TestProgramStopper::secondRequestWhilePendingIsRefused()
{
    CloseLog first;
    CloseLog second;
    Common::ProgramStopper stopper;
    stopper.addFinishedCheck([] { return false; });
    int actions = 0;
    stopper.addStopAction([&] { ++actions; });
    QVERIFY(!stopper.tryClose(std::make_unique<LoggedClose>(first)));
    // The refused object is deleted without having been disabled, the actions do not run a second
    // time, and the first close stays held.
    QVERIFY(!stopper.tryClose(std::make_unique<LoggedClose>(second)));
    QCOMPARE(actions, 1);
    QCOMPARE(second.disabled, 0);
    QCOMPARE(second.deleted, 1);
    QCOMPARE(first.deleted, 0);
}

// The user kept a device whose release was under way: the window is theirs
// again, what the stop actions switched off is on again, and a later close
// starts over.
void TestProgramStopper::calledOffCloseGivesTheWindowBack()
{
    // Both logs outlive the stopper, which deletes the close it holds.
    CloseLog first;
    CloseLog second;
    Common::ProgramStopper stopper;
    bool disconnected = false;
    QStringList order;
    stopper.addFinishedCheck([&] { return disconnected; });
    // The second callable undoes the first when the close is called off. The next action has none,
    // so cancelClose adds just one entry to the order.
    stopper.addStopAction([&] { order << "notices off"; }, [&] { order << "notices on"; });
    stopper.addStopAction([&] { order << "other"; });
    QVERIFY(!stopper.tryClose(std::make_unique<LoggedClose>(first)));

    stopper.cancelClose();
    QVERIFY(!stopper.isClosePending());
    QCOMPARE(first.enabled, 1);
    QCOMPARE(first.deleted, 1);
    QCOMPARE(order, (QStringList{"notices off", "other", "notices on"}));
    // The end of a release that was called off closes nothing.
    disconnected = true;
    stopper.onTryToClose();
    QCOMPARE(first.closed, 0);
    // With no close pending, cancelling again changes nothing, so enabled stays at 1.
    stopper.cancelClose();
    QCOMPARE(first.enabled, 1);

    // The check must be unfinished again, or the next request would close at once instead of
    // becoming pending.
    disconnected = false;
    QVERIFY(!stopper.tryClose(std::make_unique<LoggedClose>(second)));
    QCOMPARE(second.disabled, 1);
    // Three entries from the first round plus the two stop actions run again make 5.
    QCOMPARE(order.size(), 5);
    disconnected = true;
    stopper.onTryToClose();
    QCOMPARE(second.closed, 1);
}

void TestProgramStopper::doneCheckIsNotAskedAgain()
{
    Common::ProgramStopper stopper;
    int calls = 0;
    bool second = false;
    stopper.addFinishedCheck([&] {
        ++calls;
        return true;
    });
    stopper.addFinishedCheck([&] { return second; });
    QVERIFY(!stopper.allFinished());
    QVERIFY(!stopper.allFinished());
    second = true;
    QVERIFY(stopper.allFinished());
    // allFinished was called three times, but a check that once returned true is remembered as
    // done. Only the unfinished one is asked again.
    QCOMPARE(calls, 1);
}

void TestProgramStopper::askCleanerAsksOnlyForData_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("rowsAfter");
    // The result tells whether the caller may go on: true with nothing to clear or after clearing,
    // false when the user keeps the data. With 3 rows and a no, all 3 remain.
    QTest::newRow("empty: no question") << 0 << false << true << 0 << 0;
    QTest::newRow("data, yes: cleared") << 3 << true << true << 1 << 0;
    QTest::newRow("data, no: kept") << 3 << false << false << 1 << 3;
}

void TestProgramStopper::askCleanerAsksOnlyForData()
{
    QFETCH(int, rows);
    QFETCH(bool, answer);
    Data data;
    data.rows = rows;
    data.answer = answer;
    Common::AskCleaner cleaner(data, data, data);
    // Has to come first, as the two comparisons below read what this call left behind.
    QTEST(cleaner.clear(), "result");
    QTEST(data.questions, "questions");
    QTEST(data.rows, "rowsAfter");
}

void TestProgramStopper::savedFlagFollowsDataSignals()
{
    Common::SavedFlag flag;
    QVERIFY(flag.isSaved());
    Common::SavedChangesUtils utils(flag);
    utils.onDataChanged();
    QVERIFY(!flag.isSaved());
    utils.onDataSaved();
    QVERIFY(flag.isSaved());
    // Makes the flag unsaved again, so that the last check shows the effect of loading and not
    // that of the save before.
    utils.onDataChanged();
    utils.onDataLoaded();
    QVERIFY(flag.isSaved());
}

void TestProgramStopper::workspaceAlwaysEmits()
{
    Common::Workspace workspace;
    QSignalSpy changed(&workspace, &Common::Workspace::valueChanged);
    QVERIFY(!workspace.value());
    // The value is false already, yet this call counts as one of the three signals, as does the
    // repeated true.
    workspace.setValue(false);
    workspace.setValue(true);
    workspace.setValue(true);
    QCOMPARE(changed.count(), 3);
    QVERIFY(workspace.value());
    QCOMPARE(changed.at(1).at(0).toBool(), true);
}

// A QApplication is needed here because one test shows a QDialog.
QTEST_MAIN(TestProgramStopper)
#include "tst_programstopper.moc"
