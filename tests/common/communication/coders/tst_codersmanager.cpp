/*
 * Checks that the manager keeps one coder per id, refuses a second one for the same id without
 * replacing the first, and switches the encoding of each id separately; lookups and switches for
 * an unknown id fail without creating a coder.
 */
#include "common/communication/coders/CodersManager.h"

#include <QtTest>

using Common::CodersManager;
using Common::Communication::Encoding::MultiCoder;

class TestCodersManager : public QObject
{
    Q_OBJECT

private slots:
    void coderByIdKeepsTheFirstAndSelectsKeys()
    {
        CodersManager coders;
        QVERIFY(!coders.hasCoder(0));
        QCOMPARE(coders.coder(0), nullptr);
        QVERIFY(!coders.setCurrentCoder(0, MultiCoder::Device));

        QVERIFY(coders.addCoder(0));
        auto* first = coders.coder(0);
        QVERIFY(first);
        QVERIFY(!coders.addCoder(0));
        QCOMPARE(coders.coder(0), first);
        QVERIFY(coders.addCoder(7));
        QVERIFY(coders.coder(7) != first);

        // The key decides how text becomes bytes: UTF-8 writes "ł" in two
        // bytes, the single-byte code pages in one.
        QVERIFY(coders.setCurrentCoder(0, MultiCoder::Utf8));
        QCOMPARE(first->encode(QStringLiteral("\u0142")).size(), 2);
        QVERIFY(coders.setCurrentCoder(0, MultiCoder::Cp1250));
        QCOMPARE(first->encode(QStringLiteral("\u0142")).size(), 1);
        QCOMPARE(static_cast<MultiCoder*>(first)->currentCoder(), int(MultiCoder::Cp1250));
        // Coder 7 still has its default, so switching coder 0 did not reach it. The unchecked cast
        // relies on the manager creating MultiCoder objects.
        QCOMPARE(static_cast<MultiCoder*>(coders.coder(7))->currentCoder(), int(MultiCoder::Cyrillic));
    }
};

QTEST_GUILESS_MAIN(TestCodersManager)
#include "tst_codersmanager.moc"
