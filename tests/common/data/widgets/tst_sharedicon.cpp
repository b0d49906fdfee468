#include "common/data/widgets/SharedIcon.h"

#include <QtTest>

class TestSharedIcon : public QObject
{
    Q_OBJECT

private slots:
    void oneIconPerFile();
};

// The same file gives the same icon (one engine, one pixmap cache), another
// file its own, and a file that is not there the null icon a plain QIcon
// would give.
void TestSharedIcon::oneIconPerFile()
{
    const QString trash = QStringLiteral(":/icons_lifting_2/TRASH CAN.svg");
    const QString plus = QStringLiteral(":/icons/plus-line-icon.svg");
    const QIcon first = Common::sharedIcon(trash);
    QVERIFY(!first.isNull());
    QVERIFY(!first.pixmap(24, 24).isNull());
    QCOMPARE(Common::sharedIcon(trash).cacheKey(), first.cacheKey());
    QVERIFY(QIcon(trash).cacheKey() != first.cacheKey());

    const QIcon other = Common::sharedIcon(plus);
    QVERIFY(!other.isNull());
    QVERIFY(other.cacheKey() != first.cacheKey());

    const QString missing = QStringLiteral(":/no such icon.svg");
    QCOMPARE(Common::sharedIcon(missing).isNull(), QIcon(missing).isNull());
    QVERIFY(Common::sharedIcon(missing).isNull());
}

QTEST_MAIN(TestSharedIcon)
#include "tst_sharedicon.moc"
