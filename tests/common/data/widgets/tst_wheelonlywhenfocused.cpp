/*
 * Checks that a wheel turn over a spin box or a slider changes its value only while it has the
 * focus, and scrolls the surrounding page otherwise. Four rows combine the two kinds of input with
 * the two focus states. The test puts the focus on the input or on a line edit beside it, turns
 * the wheel over the input and reads the value, the scroll position and the focus.
 */
#include "common/data/widgets/WheelOnlyWhenFocused.h"
#include "tests/support/MouseWheel.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>

class TestWheelOnlyWhenFocused : public QObject
{
    Q_OBJECT

private slots:
    void wheelTurnsOnlyTheEditedInput_data();
    void wheelTurnsOnlyTheEditedInput();
};

void TestWheelOnlyWhenFocused::wheelTurnsOnlyTheEditedInput_data()
{
    QTest::addColumn<bool>("slider");
    QTest::addColumn<bool>("focused");
    QTest::newRow("box passed over: the page scrolls") << false << false;
    QTest::newRow("box being edited turns") << false << true;
    QTest::newRow("slider passed over: the page scrolls") << true << false;
    QTest::newRow("slider being edited turns") << true << true;
}

// An input in a page taller than its scroll area, the wheel turned over it.
void TestWheelOnlyWhenFocused::wheelTurnsOnlyTheEditedInput()
{
    QFETCH(bool, slider);
    QFETCH(bool, focused);
    QScrollArea area;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* other = new QLineEdit;
    layout->addWidget(other);
    // Either box or bar gets set, by the slider flag; input points to the same widget for the
    // steps that both kinds share.
    QDoubleSpinBox* box = nullptr;
    QAbstractSlider* bar = nullptr;
    QWidget* input = nullptr;
    if (slider) {
        bar = new QSlider(Qt::Horizontal);
        bar->setRange(0, 100);
        bar->setValue(50);
        input = bar;
    } else {
        box = new QDoubleSpinBox;
        // Well inside the default range of 0 to 99.99, so a turn has room to lower the value.
        box->setValue(50);
        input = box;
    }
    layout->addWidget(input);
    layout->addSpacing(2000);
    area.setWidget(page);
    area.setWidgetResizable(true);
    area.resize(300, 200);
    new Common::WheelOnlyWhenFocused(input);
    area.show();
    QApplication::setActiveWindow(&area);
    QVERIFY(QTest::qWaitForWindowActive(&area));
    (focused ? input : static_cast<QWidget*>(other))->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == (focused ? input : other));
    // Showing the page and moving the focus may have scrolled it; from 0, a higher value can only
    // come from the wheel.
    area.verticalScrollBar()->setValue(0);

    // Towards the user: the value goes down, the page up.
    TestSupport::turnWheel(input, -1);
    const double value = slider ? bar->value() : box->value();
    // Exactly one of the two may react: with focus the value drops below 50 and the page stays at
    // 0, without it the page moves and the value does not drop.
    QCOMPARE(value < 50, focused);
    QCOMPARE(area.verticalScrollBar()->value() > 0, !focused);
    // A spin box by default accepts focus from the wheel, so an input passed over must be seen not
    // to have taken it.
    QCOMPARE(input->hasFocus(), focused);
}

QTEST_MAIN(TestWheelOnlyWhenFocused)
#include "tst_wheelonlywhenfocused.moc"
