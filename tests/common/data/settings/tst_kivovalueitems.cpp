/*
 * Tests the value items on their own, mostly without a view: choices held as an index, separator
 * entries that show the system's current setting, and lines for addresses and netmasks. The usual
 * path is createEditor, then setEditorData to fill the editor, then setModelData to store what it
 * holds. Items are expected to tolerate indexes outside their entries and editors of the wrong
 * type. One test changes the default locale, which is shared by the whole process, so it is put
 * back after each test.
 */
#include "common/data/csv/appmodel/KivoCsvColumnSeparator.h"
#include "common/data/settings/KivoDecimalSeparatorItem.h"
#include "common/data/settings/KivoIPLineItem.h"
#include "common/data/settings/KivoLineItem.h"
#include "common/data/settings/KivoListItem.h"
#include "common/data/settings/KivoModelTrProvider.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using namespace Common::KivoModel;

class TestKivoValueItems : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void choiceIndexAndText_data();
    void choiceIndexAndText();
    void choiceEditorListsNamesAndReadsBack();
    void systemEntryShowsLocaleDecimalPoint();
    void systemEntryShowsListSeparator();
    void netmaskNormalisedOnCommit_data();
    void netmaskNormalisedOnCommit();
    void addressEditorRefusesWhatIsNoAddress_data();
    void addressEditorRefusesWhatIsNoAddress();
    void setAddressStoresDottedText();
    void editorsOfAnotherKindAreRefused();
};

// QtTest calls this after each test function and each data row, also when one fails, so a German
// default locale cannot leak into the next test.
void TestKivoValueItems::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestKivoValueItems::choiceIndexAndText_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<QVariant>("setTo"); // invalid: not set
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("shown");

    QTest::newRow("initial inside") << 2 << QVariant() << 2 << "R";
    // The constructor replaces an index outside the entries with 0: 5 and -1 both give "P".
    QTest::newRow("initial past the end gives the first") << 5 << QVariant() << 0 << "P";
    QTest::newRow("initial negative gives the first") << -1 << QVariant() << 0 << "P";
    // setValue, unlike the constructor, keeps the index as given. With three entries the last
    // index is 2, so 3 is held but has no text to show.
    QTest::newRow("set past the end shows nothing") << 0 << QVariant(3) << 3 << "";
    QTest::newRow("set negative shows nothing") << 0 << QVariant(-1) << -1 << "";
}

void TestKivoValueItems::choiceIndexAndText()
{
    QFETCH(int, initial);
    QFETCH(QVariant, setTo);
    QFETCH(int, held);
    QFETCH(QString, shown);

    QStandardItemModel model;
    auto* item = new KivoListItem(1, QStringList({"P", "Q", "R"}), initial);
    // The model takes ownership of the item, which is why it is created with new and not deleted
    // here.
    model.appendRow(item);
    if (setTo.isValid())
        item->setValue(setTo);
    QCOMPARE(item->value().toInt(), held);
    QCOMPARE(model.index(0, 0).data().toString(), shown);
}

void TestKivoValueItems::choiceEditorListsNamesAndReadsBack()
{
    KivoModelTrProvider provider;
    KivoListItem item(1, QVector<Common::TranslatedText>{{&provider, KivoModelTrProvider::Yes},
                                                         {&provider, KivoModelTrProvider::No}},
                      1);
    // Without a parent widget nobody else owns the editor, so the unique_ptr deletes it.
    std::unique_ptr<QWidget> editor(item.createEditor(nullptr, QModelIndex(), nullptr));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    QVERIFY(box != nullptr);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("Yes"));

    QVERIFY(item.setEditorData(box));
    QCOMPARE(box->currentIndex(), 1);
    // The item itself keeps 7; only the combo box falls back to index 0. Opening an editor does
    // not alter the value.
    item.setValue(7); // outside the entries: the editor opens on the first
    QVERIFY(item.setEditorData(box));
    QCOMPARE(box->currentIndex(), 0);

    box->setCurrentIndex(1);
    // Reads the index back from the box, so the stored 7 is replaced by 1 and the text becomes
    // "No".
    item.setModelData(box);
    QCOMPARE(item.value().toInt(), 1);
    QCOMPARE(item.text(), QStringLiteral("No"));
}

void TestKivoValueItems::systemEntryShowsLocaleDecimalPoint()
{
    KivoModelTrProvider provider;
    const QVector<Common::TranslatedText> names{{&provider, KivoModelTrProvider::NotSpecified},
                                                {&provider, KivoModelTrProvider::Yes}};
    QChar systemPoint = QLatin1Char(',');
    // The lambda refers to the local variable, so assigning to systemPoint later changes what the
    // item reads. In this item the entry at index 0 is the one that shows the system's character.
    KivoDecimalSeparatorItem item(0, names, 0, 0, [&systemPoint] { return systemPoint; });

    QCOMPARE(item.text(), QStringLiteral("Not specified (,)"));
    // The system value is read at every paint, not kept from construction.
    systemPoint = QLatin1Char('.');
    QCOMPARE(item.text(), QStringLiteral("Not specified (.)"));
    // The program's language, now the default locale, is not what files get.
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(item.text(), QStringLiteral("Not specified (.)"));
    // Entry 1 names a fixed choice, so no character in brackets is added.
    item.setValue(1);
    QCOMPARE(item.text(), QStringLiteral("Yes"));

    std::unique_ptr<QWidget> editor(item.createEditor(nullptr, QModelIndex(), nullptr));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    QVERIFY(box != nullptr);
    // The list in the editor carries the same suffix as the cell, also read at the time the editor
    // is made.
    QCOMPARE(box->itemText(0), QStringLiteral("Not specified (.)"));
}

void TestKivoValueItems::systemEntryShowsListSeparator()
{
    KivoModelTrProvider provider;
    const QVector<Common::TranslatedText> names{{&provider, KivoModelTrProvider::Yes},
                                                {&provider, KivoModelTrProvider::NotSpecified}};
    QString listSeparator = QStringLiteral(";");
    // Here the system entry is at index 1, so the suffix depends on the index passed in and not on
    // being first.
    KivoCsvColumnSeparator item(1, names, 1, 1, [&] { return listSeparator; });
    QCOMPARE(item.text(), QStringLiteral("Not specified (;)"));
    listSeparator.clear(); // the user's setting could not be read
    QCOMPARE(item.text(), QStringLiteral("Not specified ()"));
    item.setValue(0);
    QCOMPARE(item.text(), QStringLiteral("Yes"));
}

void TestKivoValueItems::netmaskNormalisedOnCommit_data()
{
    QTest::addColumn<bool>("isMask");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("contiguous mask") << true << "255.255.255.0" << "255.255.255.0";
    QTest::newRow("gap cuts the mask") << true << "255.0.255.0" << "255.0.0.0";
    // 250 is 11111010 in binary. The run of ones ends after five bits, leaving 11111000, which is
    // 248.
    QTest::newRow("partial byte") << true << "255.255.250.0" << "255.255.248.0";
    QTest::newRow("all zero") << true << "0.0.0.0" << "0.0.0.0";
    // 10 is 00001010 in binary, so the very first bit is zero and no part of the mask remains.
    QTest::newRow("leading zero bit") << true << "10.1.2.3" << "0.0.0.0";
    QTest::newRow("all ones") << true << "255.255.255.255" << "255.255.255.255";
    QTest::newRow("not an address") << true << "mask" << "0.0.0.0";
    // With isMask false the same kind of gap is left alone, since any bit pattern may be an
    // address.
    QTest::newRow("address kept as typed") << false << "255.0.255.0" << "255.0.255.0";
}

void TestKivoValueItems::netmaskNormalisedOnCommit()
{
    QFETCH(bool, isMask);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    KivoIPLineItem item(2, QStringLiteral("1.1.1.1"), isMask);
    std::unique_ptr<QWidget> editor(item.createEditor(nullptr, QModelIndex(), nullptr));
    auto* lineEdit = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(lineEdit != nullptr);
    QVERIFY(item.setEditorData(lineEdit));
    QCOMPARE(lineEdit->text(), QStringLiteral("1.1.1.1"));
    // setText bypasses the editor's validator, which lets "mask" reach setModelData; typing it
    // would be refused.
    lineEdit->setText(typed);
    item.setModelData(lineEdit);
    QCOMPARE(item.value().toString(), stored);
}

void TestKivoValueItems::addressEditorRefusesWhatIsNoAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("address") << "192.168.1.10" << "192.168.1.10";
    QTest::newRow("fifth group") << "1.2.3.4.5" << "1.2.3.45";
    // 25 is accepted, and the 6 is refused because 256 would exceed 255.
    QTest::newRow("number above 255") << "256" << "25";
    QTest::newRow("letters") << "1a.2" << "1.2";
}

void TestKivoValueItems::addressEditorRefusesWhatIsNoAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    KivoIPLineItem item(2, QString(), false);
    std::unique_ptr<QWidget> editor(item.createEditor(nullptr, QModelIndex(), nullptr));
    auto* lineEdit = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(lineEdit != nullptr);
    // Sent as single key presses, because the validator judges each one: a refused character is
    // dropped and typing goes on with the next.
    QTest::keyClicks(lineEdit, typed);
    QCOMPARE(lineEdit->text(), shown);
}

void TestKivoValueItems::setAddressStoresDottedText()
{
    KivoIPLineItem item(3, QString(), false);
    // The highest byte comes first: C0 is 192, A8 is 168, and the two 01 bytes give 1.1.
    item.setAddress(0xC0A80101u);
    QCOMPARE(item.value().toString(), QStringLiteral("192.168.1.1"));
}

void TestKivoValueItems::editorsOfAnotherKindAreRefused()
{
    KivoLineItem line(1, QStringLiteral("text"));
    KivoIPLineItem address(2, QStringLiteral("1.2.3.4"), true);
    KivoListItem choice(3, QStringList({"a", "b"}), 1);
    QComboBox box;
    QLineEdit lineEdit(QStringLiteral("9.9.9.9"));

    // setEditorData returns false for a widget it cannot fill, which tells the caller that the
    // item did not handle it.
    QVERIFY(!line.setEditorData(&box));
    QVERIFY(!address.setEditorData(&box));
    QVERIFY(!choice.setEditorData(&lineEdit));
    // setModelData returns nothing, so a refusal shows only in the value staying as it was.
    line.setModelData(&box);
    address.setModelData(&box);
    choice.setModelData(&lineEdit);
    QCOMPARE(line.value().toString(), QStringLiteral("text"));
    QCOMPARE(address.value().toString(), QStringLiteral("1.2.3.4"));
    QCOMPARE(choice.value().toInt(), 1);
}

QTEST_MAIN(TestKivoValueItems)
#include "tst_kivovalueitems.moc"
