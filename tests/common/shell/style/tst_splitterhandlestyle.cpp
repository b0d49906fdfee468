#include "common/shell/style/SplitterHandleStyle.h"

#include <QApplication>
#include <QImage>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStyleFactory>
#include <QtTest>

namespace {

// The handle between the two panes of a shown splitter, as painted.
QImage paintedHandle(QStyle* style)
{
    QSplitter splitter(Qt::Horizontal);
    if (style)
        splitter.setStyle(style);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.setHandleWidth(8);
    splitter.resize(200, 100);
    splitter.show();
    if (!QTest::qWaitForWindowExposed(&splitter))
        return {};
    return splitter.handle(1)->grab().toImage();
}

int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class TestSplitterHandleStyle : public QObject
{
    Q_OBJECT

private slots:
    void handleIsOnePlainGrey();
    void applicationKeepsItsPaletteAndFont();
};

// The whole handle in the grey, no grip drawn over it; the plain style alone
// paints it otherwise, so the grey is this style's doing.
void TestSplitterHandleStyle::handleIsOnePlainGrey()
{
    Common::SplitterHandleStyle style(QStringLiteral("fusion"));
    const QImage styled = paintedHandle(&style);
    QVERIFY(!styled.isNull());
    QVERIFY(styled.width() > 0 && styled.height() > 0);
    QCOMPARE(pixelsOf(styled, Common::SplitterHandleStyle::kHandleColor), styled.width() * styled.height());

    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    const QImage unstyled = paintedHandle(plain.get());
    QVERIFY(!unstyled.isNull());
    QVERIFY(pixelsOf(unstyled, Common::SplitterHandleStyle::kHandleColor) < unstyled.width() * unstyled.height());
}

// As the application's style, over the style the application had, it
// changes the handles only: the palette and font that every widget inherits
// stay those of the plain style.
void TestSplitterHandleStyle::applicationKeepsItsPaletteAndFont()
{
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    const QString name = QApplication::style()->objectName();
    QApplication::setStyle(new Common::SplitterHandleStyle);
    const auto* installed = qobject_cast<Common::SplitterHandleStyle*>(QApplication::style());
    QVERIFY(installed);
    QCOMPARE(installed->baseStyle()->objectName(), name);
    QCOMPARE(QApplication::palette(), palette);
    QCOMPARE(QApplication::font(), font);
    QCOMPARE(paintedHandle(nullptr).pixelColor(0, 0), Common::SplitterHandleStyle::kHandleColor);
}

QTEST_MAIN(TestSplitterHandleStyle)
#include "tst_splitterhandlestyle.moc"
