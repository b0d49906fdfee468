/*
 * Checks a context menu built from a list of texts and a list of values, and a helper that
 * recolours an icon. The menu tests trigger actions or close the menu without a choice, then read
 * the value from selectedText. The icon test saves a small image with varying alpha, loads it
 * through the helper and compares the two pixel by pixel.
 */
#include "common/data/widgets/KivoContextMenu.h"
#include "common/data/widgets/RecolouredIcon.h"

#include <QTemporaryDir>
#include <QtTest>

class TestKivoContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void runWithoutChoiceSelectsNothing();
    void recolouredKeepsAlpha();
};

void TestKivoContextMenu::entries_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("actions");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("selected");

    // The separator counts among the 3 actions but uses up no value, so "B", the third text, goes
    // with the second value.
    QTest::newRow("separator takes no value") << QStringList{"A", "SEPARATOR", "B"} << QStringList{"1", "2"} << 3 << "B" << "2";
    QTest::newRow("first entry") << QStringList{"A", "SEPARATOR", "B"} << QStringList{"1", "2"} << 3 << "A" << "1";
    // Three values for two real entries: the menu stays without any action instead of being filled
    // in part.
    QTest::newRow("too many values: empty") << QStringList{"A", "SEPARATOR", "B"} << QStringList{"1", "2", "3"} << 0 << "" << "";
    QTest::newRow("too few values: empty") << QStringList{"A", "B"} << QStringList{"1"} << 0 << "" << "";
}

void TestKivoContextMenu::entries()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values);
    QFETCH(int, actions);
    QFETCH(QString, choose);
    QFETCH(QString, selected);
    KivoContextMenu menu(QStringLiteral("Menu"), nullptr, texts, values);

    QCOMPARE(menu.actions().size(), actions);
    for (QAction* action : menu.actions()) {
        if (action->text() == choose)
            action->trigger();
    }
    QCOMPARE(menu.selectedText(), selected);
}

void TestKivoContextMenu::runWithoutChoiceSelectsNothing()
{
    KivoContextMenu menu(QStringLiteral("Menu"), nullptr, {"A"}, {"1"});
    // Leaves "1" selected, so that the empty result at the end shows that an earlier choice does
    // not survive execAt.
    menu.actions().first()->trigger();
    QCOMPARE(menu.selectedText(), QStringLiteral("1"));

    // Has to be queued before execAt: it fires once an event loop runs and closes the menu with
    // nothing chosen.
    QTimer::singleShot(0, &menu, &QMenu::close);
    menu.execAt(QPoint(10, 10));

    QVERIFY(menu.selectedText().isEmpty());
}

void TestKivoContextMenu::recolouredKeepsAlpha()
{
    QTemporaryDir dir;
    QImage source(4, 3, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x) {
        // Alpha runs from 0 at (0, 0) to 60 * 3 + 10 * 2 = 200 at (3, 2) and differs in each
        // pixel, so a swapped or flattened alpha would be noticed.
        for (int y = 0; y < 3; ++y)
            source.setPixel(x, y, qRgba(10 * x, 20 * y, 30, 60 * x + 10 * y));
    }
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    QVERIFY(source.save(path));

    // Asking for the source's own size keeps scaling from mixing neighbouring pixels, and the
    // conversion gives both images the same format.
    const QImage blue = Common::darkBlueIcon(path).pixmap(QSize(4, 3)).toImage().convertToFormat(QImage::Format_ARGB32);

    QCOMPARE(Common::darkBlue(), QRgb(0xFF2D338D));
    QCOMPARE(blue.size(), QSize(4, 3));
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 3; ++y) {
            const QRgb pixel = blue.pixel(x, y);
            QCOMPARE(qAlpha(pixel), qAlpha(source.pixel(x, y)));
            if (qAlpha(pixel) == 255)
                QCOMPARE(pixel, QRgb(0xFF2D338D));
        }
    }
}

QTEST_MAIN(TestKivoContextMenu)
#include "tst_kivocontextmenu.moc"
