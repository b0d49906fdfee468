#include "common/data/widgets/LayoutMinimumHeight.h"

#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

class TestLayoutMinimumHeight : public QObject
{
    Q_OBJECT

private slots:
    void splitterKeepsTheContentWhole();
};

// A scroll area holding its content in its own layout, as the plots are
// held, beside a table in a short splitter: the content keeps the height it
// needs, also after it needs more.
void TestLayoutMinimumHeight::splitterKeepsTheContentWhole()
{
    QSplitter splitter(Qt::Vertical);
    auto* holder = new QScrollArea(&splitter);
    auto* content = new QWidget;
    content->setMinimumHeight(150);
    (new QVBoxLayout(holder))->addWidget(content);
    new Common::LayoutMinimumHeight(holder);
    splitter.addWidget(holder);
    splitter.addWidget(new QTableView);
    splitter.resize(200, 220);
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    QTRY_VERIFY(holder->rect().contains(content->geometry()));
    QVERIFY(content->height() >= 150);

    content->setMinimumHeight(260);
    QTRY_VERIFY(holder->rect().contains(content->geometry()));
    QVERIFY(content->height() >= 260);
}

QTEST_MAIN(TestLayoutMinimumHeight)
#include "tst_layoutminimumheight.moc"
