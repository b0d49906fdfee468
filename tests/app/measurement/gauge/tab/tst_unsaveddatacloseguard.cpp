/*
 * Checks how a close guard goes through the checkers added to it: one after another in the order
 * they were added, stopping at the first refusal and staying silent once all have agreed. The
 * gauge tab comes from a bench and counts its questions in its own message boxes, while the
 * hand-made tabs write their names into one shared list that shows who was asked.
 */
#include "tests/app/measurement/gauge/tab/GaugeTabBench.h"
#include "app/measurement/gauge/tab/UnsavedDataCloseGuard.h"
#include "app/stand/config/UnsavedChangesChecker.h"
#include "tests/common/data/files/IsolatedSettings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starting and stopping do nothing here; the test emits the gauge's signals itself.
class ScriptedGauge : public Ryn::IOForceGaugeControllerInterface
{
public:
    void start() override {}
    void stop() override {}
    bool isConnected() const override { return true; }
};

// A tab with data in some state, its question recorded under its name.
struct OtherTab
{
    OtherTab(const QString& name, QStringList& asked, bool& declines)
        : question(name, asked, declines)
    {
    }

    struct Question : Common::IMessageBoxesUnsavedResults
    {
        Question(QString name, QStringList& asked, bool& declines)
            : m_name(std::move(name)), m_asked(asked), m_declines(declines)
        {
        }
        bool askDiscardUnsavedResults() override
        {
            m_asked << m_name;
            return !m_declines;
        }
        QString m_name;
        QStringList& m_asked;
        // Held by reference, so a test can change the answer after the tab was built and added to
        // the guard.
        bool& m_declines;
    } question;
    bool empty = false;
    bool saved = false;
    // Both flags are read through the captured this when the checker runs, so a test may set them
    // late, but the object must stay where it was built.
    Ryn::UnsavedChangesChecker checker{[this] { return empty; }, [this] { return saved; },
                                       question};
};

} // namespace

class TestUnsavedDataCloseGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void asksInOrderUntilOneObjects();
    void confirmedOnceAsksNoMore();

private:
    QTemporaryDir m_dir;
};

void TestUnsavedDataCloseGuard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestUnsavedDataCloseGuard::asksInOrderUntilOneObjects()
{
    ScriptedGauge gauge;
    GaugeTabBench tab(gauge);
    QStringList asked;
    bool configDeclines = false;
    bool viewDeclines = false;
    OtherTab config("config", asked, configDeclines);
    OtherTab view("view", asked, viewDeclines);
    Ryn::UnsavedDataCloseGuard guard;
    guard.addChecker(tab.implementation.unsavedChecker());
    guard.addChecker(config.checker);
    guard.addChecker(view.checker);

    // Gauge run unsaved and kept: the others are not asked.
    emit gauge.runStarted();
    emit gauge.measurement(1, 1.0, "N");
    tab.boxes.answer = false;
    QCOMPARE(guard.canClose(), false);
    QCOMPARE(tab.boxes.requests.size(), 1);
    QVERIFY(asked.isEmpty());

    // Gauge agreed; the configuration is saved, the view keeps its data.
    tab.boxes.answer = true;
    config.saved = true;
    viewDeclines = true;
    QCOMPARE(guard.canClose(), false);
    // "config" is missing from the list because saved data needs no question.
    QCOMPARE(asked, QStringList{"view"});
}

void TestUnsavedDataCloseGuard::confirmedOnceAsksNoMore()
{
    QStringList asked;
    bool declines = false;
    OtherTab config("config", asked, declines);
    OtherTab view("view", asked, declines);
    Ryn::UnsavedDataCloseGuard guard;
    guard.addChecker(config.checker);
    guard.addChecker(view.checker);
    QCOMPARE(guard.canClose(), true);
    QCOMPARE(asked, (QStringList{"config", "view"}));
    // Both tabs would refuse from here on, so a true result with still two names shows that nobody
    // was asked again.
    declines = true;
    QCOMPARE(guard.canClose(), true);
    QCOMPARE(asked.size(), 2);
}

QTEST_MAIN(TestUnsavedDataCloseGuard)
#include "tst_unsaveddatacloseguard.moc"
