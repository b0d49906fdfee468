/*
 * Checks a combo box, a label, a spin box and a line edit that share the sendInfo signal of
 * GetSetInterface. The tests set or type a value and compare what the widget shows, what getValue
 * answers and which pairs of type and value the signal carried. The label is tested as a receiver:
 * it takes such a pair through applyInfo and sends nothing itself.
 */
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoLabel.h"
#include "common/data/widgets/KivoLineEdit.h"
#include "common/data/widgets/KivoSpinBox.h"

#include <QtTest>

namespace {

using Info = QPair<int, QVariant>;

// Turns the recorded signals into type and value pairs, so that one comparison covers the number,
// the order and the content of the reports.
QList<Info> infos(const QSignalSpy& spy)
{
    QList<Info> result;
    for (const QList<QVariant>& arguments : spy)
        result.append({arguments.at(0).toInt(), arguments.at(1)});
    return result;
}

} // namespace

class TestGetSetWidgets : public QObject
{
    Q_OBJECT

private slots:
    void comboBoxValues_data();
    void comboBoxValues();
    void comboBoxSetValueReportsIndexOnce();
    void labelFollowsIndexInfo_data();
    void labelFollowsIndexInfo();
    void spinBoxLimits();
    void lineEditLengthAndReports();
};

void TestGetSetWidgets::comboBoxValues_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("setTo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");

    const QStringList none;
    QTest::newRow("texts are the values") << none << "No" << 1 << QVariant("No");
    QTest::newRow("letter codes") << QStringList({"Y", "N"}) << "N" << 1 << QVariant("N");
    // Once value strings are given, only they are matched: "No" is merely the shown text, so
    // nothing is selected and the value is invalid.
    QTest::newRow("text is not a value") << QStringList({"Y", "N"}) << "No" << -1 << QVariant();
    QTest::newRow("unknown value") << none << "Maybe" << -1 << QVariant();
    // Two entries but one value string: "Y" still finds entry 0, and the test goes on to look at
    // entry 1.
    QTest::newRow("entry without a value string") << QStringList({"Y"}) << "Y" << 0 << QVariant("Y");
}

void TestGetSetWidgets::comboBoxValues()
{
    QFETCH(QStringList, values);
    QFETCH(QString, setTo);
    QFETCH(int, index);
    QFETCH(QVariant, value);

    KivoComboBox box(QStringList({"Yes", "No"}), values);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(1), QStringLiteral("No"));
    box.setValue(setTo);
    QCOMPARE(box.currentIndex(), index);
    QCOMPARE(box.getValue(), value);
    // Only the row with a single value string gets here. Entry 1 can be selected by index, but
    // answers with an invalid value.
    if (values.size() == 1) {
        box.setCurrentIndex(1); // "No" has no value string
        QVERIFY(!box.getValue().isValid());
    }
}

void TestGetSetWidgets::comboBoxSetValueReportsIndexOnce()
{
    KivoComboBox box(QStringList({"Yes", "No"}), QStringList({"Y", "N"}));
    QSignalSpy spy(&box, &GetSetInterface::sendInfo);
    box.setValue(QStringLiteral("N"));
    box.setValue(QStringLiteral("N")); // nothing shown changes: nothing reported
    // The report carries the index 1 and not the value string "N".
    QCOMPARE(infos(spy), QList<Info>({{3, 1}}));
}

void TestGetSetWidgets::labelFollowsIndexInfo_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("info");
    QTest::addColumn<QString>("shown");

    QTest::newRow("index 1") << 1 << QVariant(1) << "mm";
    QTest::newRow("index 0") << 1 << QVariant(0) << "in";
    // Two texts allow the indexes 0 and 1; with 2 or -1 the label ends on "in", the text it also
    // starts with.
    QTest::newRow("index past the texts") << 1 << QVariant(2) << "in";
    QTest::newRow("negative index") << 1 << QVariant(-1) << "in";
    QTest::newRow("not a number") << 1 << QVariant("mm") << "in";
    QTest::newRow("other info type") << 3 << QVariant(1) << "in";
}

void TestGetSetWidgets::labelFollowsIndexInfo()
{
    QFETCH(int, type);
    QFETCH(QVariant, info);
    QFETCH(QString, shown);

    KivoLabel label(QStringList({"in", "mm"}));
    QSignalSpy spy(&label, &GetSetInterface::sendInfo);
    QCOMPARE(label.text(), QStringLiteral("in"));
    label.applyInfo(type, info);
    QCOMPARE(label.getValue().toString(), shown);
    // Info applied to the label is not sent on, so a report passed to it ends there.
    QCOMPARE(spy.count(), 0);
}

void TestGetSetWidgets::spinBoxLimits()
{
    KivoSpinBox box(0, 360000);
    QSignalSpy spy(&box, &GetSetInterface::sendInfo);
    // Bounded in the box, answered and shown as given until changed.
    box.setValue(QVariant(400000));
    // The box keeps two numbers: value() is bounded to 360000, while getValue and the text still
    // give the 400000 that was set.
    QCOMPARE(box.value(), 360000);
    QCOMPARE(box.getValue().toInt(), 400000);
    QCOMPARE(box.text(), QStringLiteral("400000"));
    box.setValue(QVariant(-5));
    QCOMPARE(box.value(), 0);
    QCOMPARE(box.getValue().toInt(), -5);
    // The signal carries the bounded numbers: 360000 for 400000, and 0 for -5.
    QCOMPARE(infos(spy), QList<Info>({{3, 360000}, {3, 0}}));
    // A value the program made up: the box's own.
    box.takeShownValue();
    // The given -5 has been dropped for the box's own 0, in the answer and in the text.
    QCOMPARE(box.getValue().toInt(), 0);
    QCOMPARE(box.text(), QStringLiteral("0"));

    box.removeLimits();
    box.setValue(QVariant(-999999999));
    QCOMPARE(box.getValue().toInt(), -999999999);
    box.setValue(QVariant(999999999));
    QCOMPARE(box.getValue().toInt(), 999999999);
}

void TestGetSetWidgets::lineEditLengthAndReports()
{
    KivoLineEdit edit(10);
    QSignalSpy spy(&edit, &GetSetInterface::sendInfo);
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    // Each key stroke gives one report, which holds the whole text so far and not just the new
    // letter.
    QCOMPARE(infos(spy), QList<Info>({{3, QStringLiteral("a")}, {3, QStringLiteral("ab")}}));

    QTest::keyClicks(&edit, QStringLiteral("cdefghijkl"));
    // The field holds 10 characters and "ab" is already there, so eight of the ten typed letters
    // fit and "kl" is refused.
    QCOMPARE(edit.getValue().toString(), QStringLiteral("abcdefghij"));
    edit.setValue(QStringLiteral("set"));
    QCOMPARE(edit.text(), QStringLiteral("set"));
    QCOMPARE(infos(spy).last(), Info(3, QStringLiteral("set")));

    // A value wider than the field reads from its start, whole in the tool tip.
    const QString wide = QString(10, QLatin1Char('W'));
    // Half the measured width of the text, so it cannot fit whatever font the platform uses.
    edit.setFixedWidth(edit.fontMetrics().horizontalAdvance(wide) / 2);
    edit.setValue(wide);
    // A line edit scrolls to keep its cursor visible, so position 0 brings the start of the text
    // into view.
    QCOMPARE(edit.cursorPosition(), 0);
    QCOMPARE(edit.toolTip(), wide);
}

QTEST_MAIN(TestGetSetWidgets)
#include "tst_getsetwidgets.moc"
