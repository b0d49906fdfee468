/*
 * Drives the stand's interval and profile controls at three levels: the AppControls widget itself,
 * a NewAppControls adapter that works on the widget, and a NestedSingleAppControls front that
 * passes calls on to the adapter. Setters travel from front to widget, while a choice made in the
 * combo box comes back as profileIndexChanged from the adapter and then the front. Each test
 * builds its own objects, so no state passes between tests. Within a test the widget is created
 * before the adapter that refers to it, and so outlives it.
 */
#include "app/measurement/stand/AppControls.h"
#include "app/measurement/stand/NestedSingleAppControls.h"
#include "app/measurement/stand/NewAppControls.h"
#include "tests/support/MarkingTranslator.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

class TestAppControls : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void intervalIsClamped_data();
    void intervalIsClamped();
    void typedIntervalIsLimited_data();
    void typedIntervalIsLimited();
    void profileRowShowsWhenAsked();
    void profileChoiceReachesBothFronts();
    void frontAnswersDefaultsUntilAttached();
    void retranslateRenamesProfilesAndLabels();
    void longProfileNamesKeepTheBoxInItsColumn();
};

void TestAppControls::formAsBuilt()
{
    AppControls controls;
    QCOMPARE(controls.objectName(), QStringLiteral("AppControls"));
    QCOMPARE(controls.maximumWidth(), 300);
    QSpinBox* interval = controls.intervalBox();
    QCOMPARE(interval->objectName(), QStringLiteral("intervalBox"));
    QCOMPARE(interval->minimum(), 4);
    QCOMPARE(interval->maximum(), 10000);
    QCOMPARE(interval->value(), 250);
    // With keyboard tracking off, valueChanged waits for Return or loss of focus instead of firing
    // on each digit; typedIntervalIsLimited relies on this.
    QVERIFY(!interval->keyboardTracking());
    QCOMPARE(controls.findChild<QLabel*>("intervalLabel")->text(), QStringLiteral("Interval: "));
    QCOMPARE(controls.findChild<QLabel*>("intervalUnitLabel")->text(), QStringLiteral("ms"));
    auto* profileLabel = controls.findChild<QLabel*>("profileLabel");
    QCOMPARE(profileLabel->text(), QStringLiteral("Profile:"));
    QCOMPARE(profileLabel->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(controls.profileBox()->objectName(), QStringLiteral("profileBox"));
    QVERIFY(!controls.profileBox()->isEnabled());
    // The window was never shown, so isVisible() would be false for any child. isHidden() is true
    // here only because the row itself is hidden.
    QVERIFY(profileLabel->isHidden());
    QVERIFY(controls.profileBox()->isHidden());
}

void TestAppControls::intervalIsClamped_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("kept");
    QTest::newRow("below") << 1 << 4;
    QTest::newRow("inside") << 500 << 500;
    QTest::newRow("above") << 20000 << 10000;
}

void TestAppControls::intervalIsClamped()
{
    QFETCH(int, given);
    QFETCH(int, kept);
    AppControls controls;
    Ryn::Stand::NewAppControls adapter(controls);
    adapter.setInterval(given);
    QCOMPARE(adapter.interval(), kept);
}

void TestAppControls::typedIntervalIsLimited_data()
{
    QTest::addColumn<QString>("typed");
    // Holds every value the box emits, in order, so an extra or missing signal fails the row as
    // well as a wrong number.
    QTest::addColumn<QList<int>>("announced");
    // If the box refused digits that pass the maximum, the last 0 of 20000 would be dropped and
    // 2000 announced; 10000 shows the whole entry was taken and then limited.
    QTest::newRow("beyond the maximum") << "20000" << QList<int>{10000};
    // A spin box by default goes back to its previous value on such input, which would leave 250
    // and emit nothing.
    QTest::newRow("below the minimum") << "2" << QList<int>{4};
    QTest::newRow("inside") << "500" << QList<int>{500};
}

// A typed interval goes to a streaming stand on Enter: the number announced
// is the user's, limited to the range, never one cut by a refused keystroke.
void TestAppControls::typedIntervalIsLimited()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, announced);
    AppControls controls;
    controls.show();
    // Key focus needs an active window, so the test waits for activation before it types.
    QApplication::setActiveWindow(&controls);
    QVERIFY(QTest::qWaitForWindowActive(&controls));
    QSpinBox* box = controls.intervalBox();
    QSignalSpy changes(box, qOverload<int>(&QSpinBox::valueChanged));
    box->setFocus();
    // The typed digits must replace the initial 250, not be inserted beside it.
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QList<int> values;
    for (const QList<QVariant>& change : qAsConst(changes))
        values << change.at(0).toInt();
    QCOMPARE(values, announced);
}

void TestAppControls::profileRowShowsWhenAsked()
{
    AppControls controls;
    controls.show();
    Ryn::Stand::NewAppControls adapter(controls);
    Ryn::NestedSingleAppControls front;
    front.setNested(&adapter);
    front.setProfileVisible(true);
    QVERIFY(controls.profileBox()->isVisible());
    QVERIFY(controls.findChild<QLabel*>("profileLabel")->isVisible());
    // Showing the row does not enable it; the two states are set separately.
    QVERIFY(!controls.profileBox()->isEnabled());
    front.setProfileEnabled(true);
    QVERIFY(controls.profileBox()->isEnabled());
    front.setIntervalEnabled(false);
    QVERIFY(!controls.intervalBox()->isEnabled());
}

void TestAppControls::profileChoiceReachesBothFronts()
{
    AppControls controls;
    Ryn::Stand::NewAppControls adapter(controls);
    Ryn::NestedSingleAppControls front;
    front.setNested(&adapter);
    front.setProfiles({"Ramp", "Hold", "Pulse"});
    QCOMPARE(front.profileCount(), 3);
    // The shown number is the index plus one, so index 2 reads "Profile 3".
    QCOMPARE(controls.profileBox()->itemText(2), QStringLiteral("Profile 3: Pulse"));

    // The spies start after the list is filled, since takeFirst() below would otherwise return an
    // index change caused by the filling.
    QSignalSpy adapterSpy(&adapter, &Ryn::IOSingleAppControls::profileIndexChanged);
    QSignalSpy frontSpy(&front, &Ryn::IOSingleAppControls::profileIndexChanged);
    controls.profileBox()->setCurrentIndex(2);
    QCOMPARE(adapterSpy.takeFirst().at(0).toInt(), 2);
    QCOMPARE(frontSpy.takeFirst().at(0).toInt(), 2);
    QCOMPARE(front.profileIndex(), 2);
    front.setProfileIndex(1);
    QCOMPARE(controls.profileBox()->currentIndex(), 1);
    front.clearProfiles();
    QCOMPARE(front.profileCount(), 0);
    // An empty combo box has no current entry, which Qt reports as -1.
    QCOMPARE(front.profileIndex(), -1);
}

void TestAppControls::frontAnswersDefaultsUntilAttached()
{
    Ryn::NestedSingleAppControls front;
    // With nothing nested, the setters have no effect and the getters return fixed values: 250, 0
    // and 50.
    front.setInterval(900);
    front.setProfileIndex(3);
    front.setProfiles({"a"});
    front.clearProfiles();
    front.setProfileVisible(true);
    front.retranslate();
    QCOMPARE(front.interval(), 250);
    QCOMPARE(front.profileIndex(), 0);
    QCOMPARE(front.profileCount(), 50);

    AppControls controls;
    Ryn::Stand::NewAppControls adapter(controls);
    front.setNested(&adapter);
    // The 900 and the profile "a" given earlier are not replayed on attaching: the widget still
    // has its own 250 and an empty list.
    QCOMPARE(front.interval(), 250);
    QCOMPARE(front.profileCount(), 0);
}

void TestAppControls::retranslateRenamesProfilesAndLabels()
{
    AppControls controls;
    Ryn::Stand::NewAppControls adapter(controls);
    adapter.setProfiles({"Ramp", "Hold"});
    // Index 1 is not the first entry, so a rebuild of the list that lost the selection would show
    // up below.
    adapter.setProfileIndex(1);
    {
        MarkedLanguage polish;
        adapter.retranslate();
        // Only the prefix goes through the translator; the number and the user's name follow
        // unmarked.
        QCOMPARE(controls.profileBox()->itemText(0), MarkingTranslator::marked("Profile ") + "1: Ramp");
        QCOMPARE(controls.findChild<QLabel*>("intervalLabel")->text(),
                 MarkingTranslator::marked("Interval: "));
    }
    // MarkedLanguage has gone out of scope, so this call must bring back the plain texts, with no
    // mark left over and the selection kept.
    adapter.retranslate();
    QCOMPARE(controls.profileBox()->itemText(1), QStringLiteral("Profile 2: Hold"));
    QCOMPARE(controls.profileBox()->currentIndex(), 1);
    QCOMPARE(controls.findChild<QLabel*>("profileLabel")->text(), QStringLiteral("Profile:"));
}

// Names as long as the stand allows, in the 300 px column of the stand view:
// the box keeps its frame and arrow within the controls, shows the chosen
// entry elided and whole in its tool tip, and its list shows every entry whole.
void TestAppControls::longProfileNamesKeepTheBoxInItsColumn()
{
    QWidget column;
    // On the heap because the layout makes it a child of column, which deletes it.
    auto* controlsPointer = new AppControls;
    AppControls& controls = *controlsPointer;
    (new QVBoxLayout(&column))->addWidget(controlsPointer);
    Ryn::Stand::NewAppControls adapter(controls);
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names << QString(13, QLatin1Char('W')) + QString::number(10 + i);
    adapter.setProfiles(names);
    adapter.setProfileVisible(true);
    adapter.setProfileEnabled(true);
    // As wide as the stand view's program column.
    column.resize(336, column.sizeHint().height());
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    // Delivers pending layout requests, so the geometry checked next is final.
    QCoreApplication::sendPostedEvents();

    QComboBox& box = *controls.profileBox();
    QVERIFY2(controls.rect().contains(box.geometry()),
             qPrintable(QStringLiteral("the box lies at %1..%2 in %3 px")
                            .arg(box.x())
                            .arg(box.geometry().right())
                            .arg(controls.width())));
    // Index 11 is the last of the twelve entries: "Profile 12: ", thirteen W and "22".
    adapter.setProfileIndex(11);
    const QString chosen = QStringLiteral("Profile 12: ") + names.last();
    // Eliding affects only the painting, so currentText() still returns the full entry.
    QCOMPARE(box.currentText(), chosen);
    QCOMPARE(box.toolTip(), chosen);
    // Proves that the text really is too wide for the box; with a shorter name the checks above
    // would say nothing about eliding.
    QVERIFY(box.fontMetrics().horizontalAdvance(chosen) > box.width());

    box.showPopup();
    const QAbstractItemView& list = *box.view();
    QTRY_VERIFY(list.isVisible());
    // The viewport width leaves out the frame and any scroll bar, so this compares the room an
    // entry really has with the width it asks for.
    for (int i = 0; i < box.count(); ++i)
        QVERIFY2(list.viewport()->width() >= list.sizeHintForIndex(list.model()->index(i, 0)).width(),
                 qPrintable(box.itemText(i)));
    box.hidePopup();
}

QTEST_MAIN(TestAppControls)
#include "tst_appcontrols.moc"
