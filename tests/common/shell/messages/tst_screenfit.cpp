/*
 * Checks that a window shown while a ScreenFit exists ends up inside the rectangle its function
 * returns. No test hands its dialog to the ScreenFit: it is built first and the dialog is then
 * simply shown, so the fitting has to notice the show by itself. The screens are fixed rectangles,
 * which keeps the results independent of the real display. The cases differ in where the size
 * comes from: set beforehand, taken by the box while it is being shown, or forced by a layout
 * minimum wider than the screen.
 */
#include "common/shell/messages/ScreenFit.h"
#include "tests/support/ModalDriver.h"

#include <QDialog>
#include <QMessageBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

using Common::ScreenFit;

namespace {

const QRect kScreen(0, 0, 1024, 768);

// What the fitting keeps free for a title bar before the window has a frame.
int titleAllowance(const QWidget& window)
{
    return window.style()->pixelMetric(QStyle::PM_TitleBarHeight)
           + 2 * window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void windowIsFittedAndPlaced_data();
    void windowIsFittedAndPlaced();
    void messageBoxSizedOnShowFits();
    void contentLargerThanTheScreenStaysLarger();
};

void TestScreenFit::windowIsFittedAndPlaced_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("placedAt");
    QTest::addColumn<bool>("placed");
    // A zero width or height means that side is not compared exactly; the containment check and
    // the lower bounds still apply to it.
    QTest::addColumn<QSize>("expectedSize");

    QTest::newRow("taller than the screen, centred") << QSize(900, 1000) << QPoint() << false
                                                     << QSize(900, 0);
    QTest::newRow("wider and taller") << QSize(1254, 853) << QPoint() << false << QSize(0, 0);
    QTest::newRow("small, centred over the parent") << QSize(300, 200) << QPoint() << false
                                                    << QSize(300, 200);
    // Left alone, this would reach from 900,700 to 1300,1000, past the screen on both sides; it
    // has to be shifted, not shrunk.
    QTest::newRow("placed partly off the right and bottom")
        << QSize(400, 300) << QPoint(900, 700) << true << QSize(400, 300);
    QTest::newRow("placed above and left of the screen")
        << QSize(400, 300) << QPoint(-50, -80) << true << QSize(400, 300);
}

// A dialog opens within the screen, frame included; one no one placed stands
// centred over its parent window.
void TestScreenFit::windowIsFittedAndPlaced()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, placedAt);
    QFETCH(bool, placed);
    QFETCH(QSize, expectedSize);

    QWidget parent;
    parent.setGeometry(100, 100, 600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Built after the parent is shown, so the parent's own show is not fitted, and before the
    // dialog, which must be shown while the fitting is alive.
    ScreenFit fit([](const QWidget&) { return kScreen; });
    QDialog dialog(&parent);
    dialog.resize(size);
    // Qt marks a window as placed once move() is called, so rows that expect centring skip the
    // call instead of passing a default point.
    if (placed)
        dialog.move(placedAt);
    dialog.show();

    const int title = titleAllowance(dialog);
    const QRect outer = dialog.frameGeometry();
    QVERIFY2(kScreen.contains(outer), qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                                     .arg(outer.x())
                                                     .arg(outer.y())
                                                     .arg(outer.width())
                                                     .arg(outer.height())));
    if (expectedSize.width() > 0)
        QCOMPARE(dialog.width(), expectedSize.width());
    if (expectedSize.height() > 0)
        QCOMPARE(dialog.height(), expectedSize.height());
    // Only as much smaller as the screen asks.
    QVERIFY(dialog.width() >= qMin(size.width(), kScreen.width() - title));
    // Two allowances are granted in height but one in width: with an allowance of 30, a height of
    // 1000 may shrink to 708 and no further.
    QVERIFY(dialog.height() >= qMin(size.height(), kScreen.height() - 2 * title));
    // A dialog that had to shrink is exempt from the centring check. The one pixel of slack covers
    // integer rounding in QRect::center().
    if (!placed && dialog.size() == size) {
        const QPoint centre = outer.center();
        QVERIFY2(qAbs(centre.x() - parent.frameGeometry().center().x()) <= 1
                     && qAbs(centre.y() - parent.frameGeometry().center().y()) <= 1,
                 qPrintable(QStringLiteral("centred at %1,%2, the parent at %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(parent.frameGeometry().center().x())
                                .arg(parent.frameGeometry().center().y())));
    }
}

// A message box takes its size in its own show handling; it is fitted after.
void TestScreenFit::messageBoxSizedOnShowFits()
{
    ScreenFit fit([](const QWidget&) { return QRect(0, 0, 640, 480); });
    QMessageBox box(QMessageBox::Information, QStringLiteral("Title"),
                    QStringLiteral("A long notice ").repeated(40));
    QRect shownAt;
    // Set up before exec(), which blocks until the box closes; the callback records the frame
    // while the box is still up and then accepts it.
    whenModal([&](QWidget* shown) {
        if (shown == &box)
            shownAt = box.frameGeometry();
        static_cast<QDialog*>(shown)->accept();
    });
    box.exec();
    // Still null if the callback did not see this box, so the containment check below cannot pass
    // on an empty rectangle.
    QVERIFY(!shownAt.isNull());
    QVERIFY2(QRect(0, 0, 640, 480).contains(shownAt),
             qPrintable(QStringLiteral("%1,%2 %3 x %4")
                            .arg(shownAt.x())
                            .arg(shownAt.y())
                            .arg(shownAt.width())
                            .arg(shownAt.height())));
}

// What a layout cannot give up is not cut: the window keeps its layout's
// minimum, left and top on the screen, and its own content has to shrink.
void TestScreenFit::contentLargerThanTheScreenStaysLarger()
{
    ScreenFit fit([](const QWidget&) { return kScreen; });
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* content = new QWidget;
    content->setMinimumSize(1200, 300);
    layout->addWidget(content);
    dialog.show();
    // A lower bound and not an exact width, since layout margins may come on top of the content's
    // 1200.
    QVERIFY(dialog.width() >= 1200);
    QCOMPARE(dialog.x(), kScreen.left());
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
