/*
 * Checks how program names are written into a combo box as numbered "Profile n: name" entries and
 * how they are rewritten when the language changes. Names go through a ProfileBoxNamesHandler to a
 * ProfileBoxWrapper and on to a real QComboBox, whose entries and selection are then read back.
 * The handlers here are temporaries, so what lasts between two calls lives in the box. A last test
 * covers the small holder of the unit system.
 */
#include "app/stand/programs/UnitSystemWrapper.h"
#include "app/stand/programs/boxes/ProfileBoxNamesHandler.h"
#include "app/stand/programs/boxes/ProfileBoxWrapper.h"
#include "tests/support/MarkingTranslator.h"

#include <QComboBox>
#include <QtTest>

namespace {

QStringList entries(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

} // namespace

class TestProfileBoxNamesHandler : public QObject
{
    Q_OBJECT

private slots:
    void namesFillTheBox_data();
    void namesFillTheBox();
    void chosenEntryStaysWhereItStillExists();
    void retranslationKeepsTheNameAfterTheFirstColon_data();
    void retranslationKeepsTheNameAfterTheFirstColon();
    void retranslationFollowsTheLanguage();
    void unitSystemWrapperHoldsTheValue();
};

void TestProfileBoxNamesHandler::namesFillTheBox_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("empty box") << QStringList() << QStringList{"Ramp", "Hold", "Pulse"}
                               << QStringList{"Profile 1: Ramp", "Profile 2: Hold", "Profile 3: Pulse"};
    // The names swap places while the numbers stay, since a number follows the position in the box
    // and not the name.
    QTest::newRow("same count rewrites only")
        << QStringList{"Profile 1: Ramp", "Profile 2: Hold"} << QStringList{"Hold", "Ramp"}
        << QStringList{"Profile 1: Hold", "Profile 2: Ramp"};
    QTest::newRow("no names empty the box") << QStringList{"x"} << QStringList() << QStringList();
    // A shorter program leaves no stale entries of the longer one behind.
    QTest::newRow("longer box shrinks to the names")
        << QStringList{"Profile 1: A", "Profile 2: B", "Profile 3: C"} << QStringList{"X", "Y"}
        << QStringList{"Profile 1: X", "Profile 2: Y"};
    // A box that held fewer entries gets only the missing ones, never stale extras.
    QTest::newRow("shorter box grows to the names")
        << QStringList{"old"} << QStringList{"A", "B"} << QStringList{"Profile 1: A", "Profile 2: B"};
}

void TestProfileBoxNamesHandler::namesFillTheBox()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, names);
    QFETCH(QStringList, after);

    QComboBox box;
    box.addItems(before);
    Ryn::ProfileBoxWrapper wrapper(&box);
    Ryn::ProfileBoxNamesHandler(&wrapper).setNames(names);
    QCOMPARE(entries(box), after);
}

// With the second of three entries chosen, two new names leave index 1 valid and selected. With a
// single name left that index is gone, and the selection must fall back to 0.
void TestProfileBoxNamesHandler::chosenEntryStaysWhereItStillExists()
{
    QComboBox box;
    box.addItems({"Profile 1: A", "Profile 2: B", "Profile 3: C"});
    box.setCurrentIndex(1);
    Ryn::ProfileBoxWrapper wrapper(&box);
    Ryn::ProfileBoxNamesHandler(&wrapper).setNames({"X", "Y"});
    QCOMPARE(box.currentIndex(), 1);
    Ryn::ProfileBoxNamesHandler(&wrapper).setNames({"X"});
    QCOMPARE(box.currentIndex(), 0);
}

// Expected results of splitting an entry at its first colon: the part before it is written anew,
// the part after it is trimmed and kept. An entry without a colon has no such parts and stays as
// it is.
void TestProfileBoxNamesHandler::retranslationKeepsTheNameAfterTheFirstColon_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("renamed");

    QTest::newRow("name trimmed") << "Profile 2:   Ramp  " << "Profile 2: Ramp";
    QTest::newRow("no colon stays") << "Ramp" << "Ramp";
    QTest::newRow("colons in the name stay") << "Profile 2: a:b" << "Profile 2: a:b";
}

void TestProfileBoxNamesHandler::retranslationKeepsTheNameAfterTheFirstColon()
{
    QFETCH(QString, entry);
    QFETCH(QString, renamed);

    QComboBox box;
    // The tested entry stands second, so that the number written for its position is the 2 in the
    // expected text.
    box.addItems({"first", entry});
    Ryn::ProfileBoxWrapper wrapper(&box);
    Ryn::ProfileBoxNamesHandler(&wrapper).retranslateNames();
    QCOMPARE(box.itemText(1), renamed);
}

void TestProfileBoxNamesHandler::retranslationFollowsTheLanguage()
{
    QComboBox box;
    Ryn::ProfileBoxWrapper wrapper(&box);
    Ryn::ProfileBoxNamesHandler(&wrapper).setNames({"Ramp", "Hold"});
    box.setCurrentIndex(1);
    {
        // The marking language is active within this block alone. The prefix "Profile " must come
        // back marked, the number and the name unmarked.
        MarkedLanguage polish;
        Ryn::ProfileBoxNamesHandler(&wrapper).retranslateNames();
        QCOMPARE(entries(box), (QStringList{MarkingTranslator::marked("Profile ") + "1: Ramp",
                                            MarkingTranslator::marked("Profile ") + "2: Hold"}));
    }
    // Rebuilds the plain prefix from the marked entries, so a changed prefix must not hinder
    // finding the name.
    Ryn::ProfileBoxNamesHandler(&wrapper).retranslateNames();
    QCOMPARE(entries(box), (QStringList{"Profile 1: Ramp", "Profile 2: Hold"}));
    // Rewriting the texts must not move the selection made before.
    QCOMPARE(box.currentIndex(), 1);
}

void TestProfileBoxNamesHandler::unitSystemWrapperHoldsTheValue()
{
    Ryn::UnitSystemWrapper wrapper;
    // A new wrapper starts at 1, and setting 0 is then a visible change.
    QCOMPARE(wrapper.unitSystem(), 1u);
    wrapper.setUnitSystem(0);
    QCOMPARE(wrapper.unitSystem(), 0u);
}

QTEST_MAIN(TestProfileBoxNamesHandler)
#include "tst_profileboxnameshandler.moc"
