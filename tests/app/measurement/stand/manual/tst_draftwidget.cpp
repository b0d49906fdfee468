/*
 * Drives a manual-mode stand panel through its sliders, boxes and stand results, and checks what
 * it shows and which target and speed it sends. Tests feed positions in through inputResult, act
 * as the user would, and read parametersChanged with a signal spy. A value passes from slider or
 * box to a confirmed state by release or Enter, and is sent then; a stop, homing or change of
 * stand voids the confirmed target. The saved speed lives in QSettings, so the store is redirected
 * once and cleared before a test builds its panel.
 */
#include "app/communication/codec/IStandInfoGetter.h"
#include "app/communication/stand/StandResult.h"
#include "app/measurement/stand/manual/DraftWidget.h"
#include "common/shell/window/Ui_MainWindowForm.h"
#include "tests/app/measurement/stand/StandViewTestSettings.h"
#include "tests/support/MouseWheel.h"
#include "tests/support/ScriptSteps.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStackedWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

using Ryn::Communication::Stand::StandResult;

namespace {

// The test writes info directly and standInfo() hands out its present contents, so a change made
// before updateFromStandInfo() is seen by that call. Tests pass the panel a plain pointer, so the
// object is declared ahead of the panel: locals are destroyed in reverse order and the stand info
// outlives its user.
class FixedStandInfo : public Ryn::IStandInfoGetter
{
public:
    Ryn::StandInfo standInfo() const override { return info; }
    Ryn::StandInfo info;
};

// Builds the smallest result the panel needs. With std::nullopt the force stays unset, which the
// panel shows as "?" and not as zero.
StandResult result(double position, std::optional<double> force, double distance = 0.0)
{
    StandResult r;
    r.position.value = position;
    r.distance.value = distance;
    if (force)
        r.force = Common::Communication::DoubleWithAccuracy{*force, 1};
    return r;
}

// The search covers nested children and needs both the object name and the type to match;
// otherwise the result is null. Most callers dereference it at once, so names must be spelled
// exactly as in the form, odd spellings included.
template<typename T>
T* child(QWidget& widget, const char* name)
{
    return widget.findChild<T*>(QLatin1String(name));
}

// Setting a slider's value from code does not emit sliderReleased, so the signal is emitted by
// hand to stand for the user letting go. The order matters: the panel must already have the new
// value when the release confirms it.
void release(QSlider* slider, int value)
{
    slider->setValue(value);
    emit slider->sliderReleased();
}

// What the panel sent, as "target@speed".
QStringList sentTexts(const QSignalSpy& spy)
{
    // Rounding to whole numbers hides the slider's step. A typed 250 mm becomes slider place
    // 83333, which is 249.999 mm, and still reads "250" here. Tests that care about the exact
    // value read the signal arguments themselves.
    QStringList sent;
    for (const QList<QVariant>& signal : spy)
        sent << QString::number(signal.at(0).toDouble(), 'f', 0) + QLatin1Char('@')
                    + QString::number(signal.at(1).toDouble(), 'f', 0);
    return sent;
}

// Whether the box, as drawn, shows its text in the brown of a value not sent.
bool drawnUnsent(QWidget* box)
{
    // The check works on rendered pixels, so it sees the colour that the style sheet really gives.
    // Grey, black and white have equal channels and are not counted; a pixel of (150, 90, 30) is,
    // with differences of 120 and 60. Fewer than five such pixels do not make the text brown.
    const QImage image = box->grab().toImage();
    int brown = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() - c.blue() > 80 && c.red() - c.green() > 30)
                ++brown;
        }
    }
    return brown >= 5;
}

} // namespace

class TestDraftWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before every test function and every data row, so a speed saved by one row
    // cannot become the starting speed of the next.
    void init() { QSettings().clear(); }

    void formTexts_data();
    void formTexts();
    void formShape();
    void positionSlidersSpanThePanel();
    void slidersGiveTargetAndSpeed();
    void typedTargetIsQuantisedToTheSlider();
    void typedOutsideTheRangeIsLimited_data();
    void typedOutsideTheRangeIsLimited();
    void unitSystemKeepsSliderPlaces();
    void standTravelSetsTheRange();
    void savedSpeed_data();
    void savedSpeed();
    void resultsShowAndFirstSetsTheTarget();
    void onlyConfirmedChangesMove_data();
    void onlyConfirmedChangesMove();
    void polish();

private:
    // A member and not a local of initTestCase(), because the directory is deleted with this
    // object and the settings must stay usable through all the tests.
    QTemporaryDir m_settingsDir;
};

void TestDraftWidget::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so init() does not get to clear a
    // settings store that was not redirected.
    QVERIFY(m_settingsDir.isValid());
    useSettingsIn(m_settingsDir.path());
}

void TestDraftWidget::formTexts_data()
{
    // The first column holds object names, which formTexts() looks up literally. The texts are
    // compared exactly too, so the trailing spaces in the first row count.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("target") << "demandedPositionLabel" << "Position:      ";
    QTest::newRow("set") << "demanedLabel" << "Set";
    QTest::newRow("target slider") << "demandedPositionSliderLabel" << "Position:";
    QTest::newRow("speed") << "demandedSpeedLabel" << "Speed:";
    QTest::newRow("device") << "devideLabel" << "Device";
    QTest::newRow("position") << "currentPositionLabel" << "Position:";
    QTest::newRow("position slider") << "currentPositionSliderLabel" << "Position:";
    QTest::newRow("force") << "currentForceLabel" << "Force:";
    QTest::newRow("distance") << "currentDistanceLabel" << "Distance:";
    QTest::newRow("zero") << "demandedZeroLabel" << "0 mm";
    QTest::newRow("device zero") << "deviceZeroLabel" << "0 mm";
    QTest::newRow("travel") << "demandedLengthLabel" << "300 mm";
    QTest::newRow("device travel") << "currentLengthLabel" << "300 mm";
    QTest::newRow("min speed") << "minSpeedLabel" << "10 mm/min";
    QTest::newRow("max speed") << "maxSpeedLabel" << "300 mm/min";
    QTest::newRow("target unit") << "demandedPosUnitLabel" << "mm";
    QTest::newRow("position unit") << "currentPosUnitLabel" << "mm";
    QTest::newRow("force unit") << "forceUnitLabel" << "N";
    QTest::newRow("speed unit") << "demandedSpeedUnitLabel" << "mm/min";
}

void TestDraftWidget::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    DraftWidget panel;
    auto* label = panel.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
}

void TestDraftWidget::formShape()
{
    DraftWidget panel;
    panel.show();
    QCOMPARE(panel.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(panel.maximumWidth(), 360);
    // isHidden() is true for a child that was itself hidden, whatever the state of its parent. The
    // distance fields therefore exist in the form but are kept out of sight, and they still
    // receive values, as resultsShowAndFirstSetsTheTarget() checks.
    for (const char* name : {"currentDistanceLabel", "currentDist", "distanceUnitLabel"})
        QVERIFY2(panel.findChild<QWidget*>(QLatin1String(name))->isHidden(), name);
    for (const char* name : {"demandedPosSlider", "currentPosSlider", "speedSlider"}) {
        QCOMPARE(child<QSlider>(panel, name)->minimum(), 0);
        QCOMPARE(child<QSlider>(panel, name)->maximum(), 100000);
    }
    // A vertical slider has its minimum at the bottom by default. Inverted, zero is at the top,
    // which agrees with the zero label standing above the slider in positionSlidersSpanThePanel().
    QVERIFY(child<QSlider>(panel, "demandedPosSlider")->invertedAppearance());
    QCOMPARE(child<QSlider>(panel, "demandedPosSlider")->orientation(), Qt::Vertical);
    auto* current = child<QSlider>(panel, "currentPosSlider");
    QVERIFY(current->invertedAppearance() && !current->isEnabled());
    QCOMPARE(current->minimumWidth(), 90);
    QCOMPARE(child<QSlider>(panel, "speedSlider")->orientation(), Qt::Horizontal);
    for (const char* name : {"currentPos", "currentForc"})
        QVERIFY(!child<QLineEdit>(panel, name)->isEnabled());
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedPosSpinBox")->maximum(), 300.0);
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedSpeedSpinBox")->minimum(), 10.0);
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedSpeedSpinBox")->maximum(), 300.0);
    QCOMPARE(panel.unitSystem(), unsigned(UnitSystem::Metric));
}

// Each vertical slider is a slider between its "0 mm" and travel labels, not
// a handle-sized square, squeezed as a page of the default window holds the
// panel; a taller panel gives its room to them.
void TestDraftWidget::positionSlidersSpanThePanel()
{
    DraftWidget panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const std::pair<const char*, std::pair<const char*, const char*>> sliders[] = {
        {"demandedPosSlider", {"demandedZeroLabel", "demandedLengthLabel"}},
        {"currentPosSlider", {"deviceZeroLabel", "currentLengthLabel"}}};
    // Resizes the panel, then returns the two sliders' heights added together, or -1 as soon as
    // one is under a sixth of the panel or overlaps its labels. Either call's -1 fails the test:
    // the first is not above zero, and the second makes the growth negative.
    const auto slidersAt = [&](int height) {
        panel.resize(panel.width(), height);
        // A layout request is a posted event. Delivering it here settles the geometry before it is
        // read, without waiting for the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        int together = 0;
        for (const auto& [name, labels] : sliders) {
            const QRect slider = child<QSlider>(panel, name)->geometry();
            if (slider.height() < panel.height() / 6
                || child<QLabel>(panel, labels.first)->geometry().bottom() > slider.top()
                || child<QLabel>(panel, labels.second)->geometry().top() < slider.bottom())
                return -1;
            together += slider.height();
        }
        return together;
    };
    const int squeezed = panel.minimumSizeHint().height();
    const int atMinimum = slidersAt(squeezed);
    // Proves that the resize was not held at a larger minimum; otherwise the growth measured below
    // would start from the wrong height.
    QCOMPARE(panel.height(), squeezed);
    QVERIFY(atMinimum > 0);
    const int roomToSpare = squeezed / 2;
    // At least nine tenths of the added height must go to the two sliders together. If the
    // squeezed panel were 600 high, it would be given 300 more, and the sliders would have to grow
    // by 270 or more.
    QVERIFY(slidersAt(squeezed + roomToSpare) - atMinimum >= roomToSpare * 9 / 10);
}

void TestDraftWidget::slidersGiveTargetAndSpeed()
{
    DraftWidget panel;
    QSignalSpy sent(&panel, &DraftWidget::parametersChanged);
    auto* target = child<QSlider>(panel, "demandedPosSlider");
    auto* speed = child<QSlider>(panel, "speedSlider");

    // Dragging only moves the boxes.
    target->setValue(50000);
    speed->setValue(50000);
    // Half of the slider's 100000 steps is half of the range above its minimum: 0.5 * 300 = 150 mm
    // for the target, and 10 + 0.5 * 290 = 155 mm/min for the speed.
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedPosSpinBox")->value(), 150.0);
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedSpeedSpinBox")->value(), 155.0);
    QVERIFY(sent.isEmpty());

    emit target->sliderReleased();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).at(0).toDouble(), 150.0);
    // A speed not let go of yet is no value of the user's.
    QCOMPARE(sent.at(0).at(1).toDouble(), 300.0);
    // Now the speed is confirmed, and it goes out with the target confirmed before it, so a single
    // release sends a complete pair.
    emit speed->sliderReleased();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(1).at(0).toDouble(), 150.0);
    QCOMPARE(sent.at(1).at(1).toDouble(), 155.0);
    // The speed is kept for the next panel.
    QCOMPARE(QSettings().value(QStringLiteral("ManualMode/speed_val")).toDouble(), 155.0);
    QCOMPARE(QSettings().value(QStringLiteral("ManualMode/speed_unit")).toString(),
             QStringLiteral("mm/min"));

    release(speed, 100000);
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.at(2).at(1).toDouble(), 300.0);
}

void TestDraftWidget::typedTargetIsQuantisedToTheSlider()
{
    DraftWidget panel;
    QSignalSpy sent(&panel, &DraftWidget::parametersChanged);
    auto* box = child<QDoubleSpinBox>(panel, "demandedPosSpinBox");
    box->setValue(100.0);
    // 100 / 300 * 100000 is 33333.33, and the slider holds whole steps. The target sent is worked
    // out from the slider, 33333 * 300 / 100000 = 99.999 mm, and not from the number in the box.
    QCOMPARE(child<QSlider>(panel, "demandedPosSlider")->value(), 33333);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(sent.size(), 1);
    const double sentTarget = sent.at(0).at(0).toDouble();
    QVERIFY(qAbs(sentTarget - 33333 * 300.0 / 100000) < 1e-9);
    QCOMPARE(box->value(), 100.0);  // shown with the box's two decimals
    // Beyond the range the box keeps the value within it.
    box->setValue(1000.0);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(sent.last().at(0).toDouble(), 300.0);
}

void TestDraftWidget::typedOutsideTheRangeIsLimited_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<double>("shown");

    // The stand at 75 mm, 300 mm of travel, the speed at 100 mm/min; the box
    // holds 10 to 300 mm/min. Without Enter the focus leaves by Tab.
    QTest::newRow("a target beyond the travel") << "target" << "450" << true
                                                << QStringList{"300@100"} << 300.0;
    QTest::newRow("a target far beyond, with a fraction")
        << "target" << "1000.5" << true << QStringList{"300@100"} << 300.0;
    QTest::newRow("a target below zero") << "target" << "-5" << true << QStringList{"0@100"}
                                         << 0.0;
    // Leaving the box limits the number to 300 as Enter does, but does not confirm it, so the sent
    // list stays empty.
    QTest::newRow("a target beyond the travel, left by tab, waits unsent")
        << "target" << "450" << false << QStringList{} << 300.0;
    // Confirming a speed sends the current target with it; here that is the 75 mm taken from the
    // first result.
    QTest::newRow("a speed beyond the maximum") << "speed" << "999" << true
                                                << QStringList{"75@300"} << 300.0;
    QTest::newRow("a speed below the minimum") << "speed" << "1" << true << QStringList{"75@10"}
                                               << 10.0;
    QTest::newRow("a number within the range is taken as typed")
        << "target" << "250" << true << QStringList{"250@100"} << 250.0;
}

// The user's number is never cut to another one by a refused keystroke.
void TestDraftWidget::typedOutsideTheRangeIsLimited()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QStringList, sent);
    QFETCH(double, shown);

    // Stored before the panel is built, because the saved speed is read during construction. These
    // settings give the "@100" in the expected pairs.
    QSettings().setValue(QStringLiteral("ManualMode/speed_val"), 100.0);
    QSettings().setValue(QStringLiteral("ManualMode/speed_unit"), QStringLiteral("mm/min"));
    QWidget window;
    auto* panel = new DraftWidget(&window);
    auto* elsewhere = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(panel);
    layout->addWidget(elsewhere);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    panel->inputResult(result(75.0, 1.0));
    QSignalSpy spy(panel, &DraftWidget::parametersChanged);

    auto* field = child<QDoubleSpinBox>(
        *panel, box == QLatin1String("target") ? "demandedPosSpinBox" : "demandedSpeedSpinBox");
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Selecting the old text makes the first key replace it. The keys then arrive one by one, so
    // "450" passes through "4" and "45", and the box has to accept the keystroke that takes it
    // beyond the range for the limit to apply later.
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, enter ? Qt::Key_Return : Qt::Key_Tab);

    const QStringList sentValues = sentTexts(spy);
    QCOMPARE(sentValues, sent);
    QCOMPARE(field->value(), shown);
}

void TestDraftWidget::unitSystemKeepsSliderPlaces()
{
    FixedStandInfo stand;
    DraftWidget panel;
    panel.setStandInfoGetter(&stand);
    QSignalSpy sent(&panel, &DraftWidget::parametersChanged);
    child<QSlider>(panel, "demandedPosSlider")->setValue(50000);
    child<QSlider>(panel, "speedSlider")->setValue(50000);

    panel.setUnitSystem(unsigned(UnitSystem::Imperial));
    QCOMPARE(panel.unitSystem(), unsigned(UnitSystem::Imperial));
    // A change of units keeps the slider places and recomputes the boxes from them. Place 50000
    // gives 0.5 * 11.8 = 5.9 in, and 0.4 + 0.5 * (11.8 - 0.4) = 6.1 in/min. The ends are the
    // rounded inch values on the labels, so the result is not an exact conversion of 150 mm.
    QCOMPARE(child<QSlider>(panel, "demandedPosSlider")->value(), 50000);
    QCOMPARE(child<QSlider>(panel, "speedSlider")->value(), 50000);
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedPosSpinBox")->value(), 5.9);
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedSpeedSpinBox")->value(), 6.1);
    QCOMPARE(child<QLabel>(panel, "demandedLengthLabel")->text(), QStringLiteral("11.8 in"));
    QCOMPARE(child<QLabel>(panel, "deviceZeroLabel")->text(), QStringLiteral("0 in"));
    QCOMPARE(child<QLabel>(panel, "forceUnitLabel")->text(), QStringLiteral("lbf"));
    QCOMPARE(child<QLabel>(panel, "minSpeedLabel")->text(), QStringLiteral("0.4 in/min"));
    QCOMPARE(child<QLabel>(panel, "maxSpeedLabel")->text(), QStringLiteral("11.8 in/min"));
    QVERIFY(sent.isEmpty());

    // The same system again changes nothing.
    child<QDoubleSpinBox>(panel, "demandedPosSpinBox")->setValue(2.0);
    panel.setUnitSystem(unsigned(UnitSystem::Imperial));
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedPosSpinBox")->value(), 2.0);
}

void TestDraftWidget::standTravelSetsTheRange()
{
    FixedStandInfo stand;
    stand.info.travelMm = 500.0;
    stand.info.travelIn = 19.7;
    DraftWidget panel;
    panel.updateFromStandInfo();
    // Without a getter the update leaves the default range in place, so the call may come before a
    // stand is known.
    QCOMPARE(panel.maxTravel(), 300.0);  // no stand yet

    panel.setStandInfoGetter(&stand);
    panel.updateFromStandInfo();
    QCOMPARE(panel.maxTravel(), 500.0);
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedPosSpinBox")->maximum(), 500.0);
    QCOMPARE(child<QLabel>(panel, "currentLengthLabel")->text(), QStringLiteral("500 mm"));
    // This release happens before the spy exists, so the first recorded signal is the one from
    // place 20000. That gives 20000 * 500 / 100000 = 100 mm; with the old travel of 300 mm it
    // would be 60.
    release(child<QSlider>(panel, "demandedPosSlider"), 50000);
    QSignalSpy sent(&panel, &DraftWidget::parametersChanged);
    release(child<QSlider>(panel, "demandedPosSlider"), 20000);
    QCOMPARE(sent.at(0).at(0).toDouble(), 100.0);
}

void TestDraftWidget::savedSpeed_data()
{
    QTest::addColumn<QVariant>("speed");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("shown");
    // An invalid QVariant tells savedSpeed() to store nothing at all. The panel then starts at the
    // maximum speed, as it does in the last row for a text that is no number.
    QTest::newRow("nothing stored") << QVariant() << QString() << 300.0;
    QTest::newRow("metric") << QVariant(120.5) << "mm/min" << 120.5;
    // 12 in/min is 304.8 mm/min, above the box's maximum, so 300 is shown. In the next row 2
    // in/min is 50.8 mm/min and fits.
    QTest::newRow("imperial, limited by the box") << QVariant(12.0) << "in/min" << 300.0;
    QTest::newRow("imperial within the range") << QVariant(2.0) << "in/min" << 50.8;
    QTest::newRow("no number") << QVariant(QStringLiteral("fast")) << "mm/min" << 300.0;
}

void TestDraftWidget::savedSpeed()
{
    QFETCH(QVariant, speed);
    QFETCH(QString, unit);
    QFETCH(double, shown);
    if (speed.isValid()) {
        QSettings settings;
        settings.setValue(QStringLiteral("ManualMode/speed_val"), speed);
        settings.setValue(QStringLiteral("ManualMode/speed_unit"), unit);
    }
    DraftWidget panel;
    auto* box = child<QDoubleSpinBox>(panel, "demandedSpeedSpinBox");
    QCOMPARE(box->value(), shown);
    // The slider place is cut to a whole step, not rounded. For 50.8 the share is 40.8 / 290, or
    // 14068.97 steps, and 14068 is expected.
    QCOMPARE(child<QSlider>(panel, "speedSlider")->value(),
             int((shown - 10.0) / 290.0 * 100000));
}

void TestDraftWidget::resultsShowAndFirstSetsTheTarget()
{
    DraftWidget panel;
    QSignalSpy sent(&panel, &DraftWidget::parametersChanged);
    panel.inputResult(result(75.0, 12.345678, 3.5));
    QCOMPARE(child<QLineEdit>(panel, "currentPos")->text(), QStringLiteral("75"));
    // The force is shown with six significant digits.
    QCOMPARE(child<QLineEdit>(panel, "currentForc")->text(), QStringLiteral("12.3457"));
    QCOMPARE(child<QLineEdit>(panel, "currentDist")->text(), QStringLiteral("3.5"));
    QCOMPARE(child<QSlider>(panel, "currentPosSlider")->value(), 25000);
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedPosSpinBox")->value(), 75.0);
    QCOMPARE(child<QSlider>(panel, "demandedPosSlider")->value(), 25000);

    // Later results leave the target alone.
    panel.inputResult(result(100.1, std::nullopt));
    QCOMPARE(child<QLineEdit>(panel, "currentForc")->text(), QStringLiteral("?"));
    // 100.1 / 300 * 100000 is 33366.67, cut to 33366. The current-position slider follows each
    // result while the target stays at the first one.
    QCOMPARE(child<QSlider>(panel, "currentPosSlider")->value(), 33366);
    QCOMPARE(child<QDoubleSpinBox>(panel, "demandedPosSpinBox")->value(), 75.0);
    QVERIFY(sent.isEmpty());
}

void TestDraftWidget::onlyConfirmedChangesMove_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<double>("shownTarget");
    QTest::addColumn<QString>("unsent");

    // at<p>: a stand result at p; type<v> / speed<v>: the target / speed box
    // selected and v typed; enter / enterspeed: Enter in that box; tab, esc:
    // the key in the target box; focus: a click into the target box; leave: a
    // click into another field; wheel: a notch up over the target box; stop:
    // the stand was stopped; home: the stand was sent home (or to a program's
    // run); forget: the stand went or came; drag<s>: the
    // target slider dragged to s and released; hide, show: the panel. Sent is "target@speed";
    // unsent names the boxes shown as not sent.
    QTest::newRow("enter sends once, focus leaving sends nothing more")
        << "at75 type150 enter leave" << QStringList{"150@300"} << 150.0 << "";
    // The stop drops the confirmed 150 and puts the box on the last place reported, 90, although
    // no result follows the stop.
    QTest::newRow("enter, stop, focus leaves: nothing after the stop")
        << "at75 type150 enter at90 stop leave" << QStringList{"150@300"} << 90.0 << "";
    QTest::newRow("typed without enter, stop, focus leaves")
        << "at75 type150 stop leave" << QStringList{} << 75.0 << "";
    // The second Enter confirms a target that is already confirmed, so nothing goes out. The row
    // about sending the same target after a stop is the counterpart: the stop voids it, and 150 is
    // sent again.
    QTest::newRow("enter twice") << "type150 enter enter" << QStringList{"150@300"} << 150.0 << "";
    QTest::newRow("typed, then a click elsewhere: kept, shown unsent")
        << "at75 type150 leave" << QStringList{} << 150.0 << "target";
    QTest::newRow("typed, then tab: kept, shown unsent")
        << "at75 type150 tab" << QStringList{} << 150.0 << "target";
    QTest::newRow("unsent, back in the box, enter sends it")
        << "at75 type150 leave focus enter" << QStringList{"150@300"} << 150.0 << "";
    QTest::newRow("escape puts the stand's target back")
        << "at75 type150 esc leave" << QStringList{} << 75.0 << "";
    QTest::newRow("escape puts the sent target back, enter then sends nothing")
        << "at75 type150 enter type200 esc enter" << QStringList{"150@300"} << 150.0 << "";
    QTest::newRow("wheel over the box not being edited, then a click")
        << "at75 wheel leave" << QStringList{} << 75.0 << "";
    // The click gives the box focus, so one notch adds one step, 75 to 76, and counts as an edit.
    // Without focus, as in the row before, the wheel changes nothing.
    QTest::newRow("wheel in the box being edited waits for enter")
        << "at75 focus wheel leave" << QStringList{} << 76.0 << "target";
    QTest::newRow("the first result is no value of the user's")
        << "at75 focus leave" << QStringList{} << 75.0 << "";
    QTest::newRow("after a stop the same target is sent again")
        << "at75 type150 enter stop type150 enter" << QStringList{"150@300", "150@300"} << 150.0
        << "";
    QTest::newRow("results after a stop show where the stand is")
        << "at75 type150 enter stop at120 at130 leave" << QStringList{"150@300"} << 130.0 << "";
    // The result at 170 arrives while 180 is typed but not confirmed. It must not overwrite the
    // edit, or Enter would send 170.
    QTest::newRow("a new target after a stop stays")
        << "at75 type150 enter stop type180 at170 enter" << QStringList{"150@300", "180@300"}
        << 180.0 << "";
    QTest::newRow("a slider released sends once")
        << "at75 drag20000 leave" << QStringList{"60@300"} << 60.0 << "";
    QTest::newRow("a typed speed, then a click elsewhere")
        << "at75 speed100 leave" << QStringList{} << 75.0 << "speed";
    // A speed goes with the last confirmed target or the stand's place, here 75, and not with the
    // 150 still waiting in the other box. Enter in one box does not confirm the other.
    QTest::newRow("a typed speed goes with enter in its box, with the stand's target")
        << "at75 type150 speed100 enterspeed" << QStringList{"75@100"} << 150.0 << "target";
    QTest::newRow("enter in the target box leaves a typed speed unsent")
        << "at75 speed100 type150 enter" << QStringList{"150@300"} << 150.0 << "speed";
    QTest::newRow("a stop voids a typed speed")
        << "at75 speed100 stop type150 enter" << QStringList{"150@300"} << 150.0 << "";
    QTest::newRow("a new stand: its first result sets the target")
        << "at75 type150 enter forget at31 at40" << QStringList{"150@300"} << 31.0 << "";
    QTest::newRow("a new stand: a target typed for the last one is void")
        << "at75 type200 forget at31 enter" << QStringList{} << 31.0 << "";
    // The box still shows 75 after the stop, but that is just the last known place. Until a new
    // result arrives there is no target to pair with the speed, so nothing is sent.
    QTest::newRow("a speed alone after a stop waits for the stand's place")
        << "at75 type150 enter stop speed100 enterspeed" << QStringList{"150@300"} << 75.0 << "";
    QTest::newRow("a speed after a stop and a result keeps the crosshead there")
        << "at75 type150 enter stop at80 speed100 enterspeed" << QStringList{"150@300", "80@100"}
        << 80.0 << "";
    // The confirmed speed is remembered though it could not be sent, and the next confirmed target
    // takes it: 60@100, not 60@300.
    QTest::newRow("a speed taken without a place goes with the next target")
        << "at75 type150 enter stop speed100 enterspeed type60 enter"
        << QStringList{"150@300", "60@100"} << 60.0 << "";
    // The result at 31 makes the place known but does not itself send the waiting speed. The pair
    // goes out at the next Enter, with the newer speed.
    QTest::newRow("a new stand: a speed alone waits for its first result")
        << "at75 type150 enter forget speed100 enterspeed at31 speed120 enterspeed"
        << QStringList{"150@300", "31@120"} << 31.0 << "";
    // Hiding and showing the panel discards the place learnt at 80, although the box goes on
    // showing it. A speed alone then has to wait for a new result.
    QTest::newRow("back on the page after a stop, the place is told anew")
        << "at75 type150 enter stop at80 hide show speed100 enterspeed" << QStringList{"150@300"}
        << 80.0 << "";
    // Results during homing show a crosshead on its way: not a place to keep.
    QTest::newRow("a speed alone while the stand homes waits for the next target")
        << "at75 type150 enter home at80 speed100 enterspeed" << QStringList{"150@300"} << 80.0
        << "";
    QTest::newRow("a speed taken while the stand homes goes with the next target")
        << "at75 type150 enter home at80 speed100 enterspeed type60 enter"
        << QStringList{"150@300", "60@100"} << 60.0 << "";
    // The result at 80 came while the stand was homing and gives no place to keep. After the stop,
    // the result at 85 does, so the speed is sent with 85.
    QTest::newRow("a stop during homing makes the stand's place the target again")
        << "at75 type150 enter home at80 stop at85 speed100 enterspeed"
        << QStringList{"150@300", "85@100"} << 85.0 << "";
    QTest::newRow("a target being typed is not replaced by results, esc gives the place")
        << "at75 type150 enter stop type50 at90 esc speed100 enterspeed"
        << QStringList{"150@300", "90@100"} << 90.0 << "";
}

void TestDraftWidget::onlyConfirmedChangesMove()
{
    QFETCH(QString, script);
    QFETCH(QStringList, sent);
    QFETCH(double, shownTarget);
    QFETCH(QString, unsent);

    // On a page of the program's window, under its style sheet.
    QMainWindow window;
    Common::Ui_MainWindowForm form;
    form.setupUi(&window);
    auto* page = new QWidget;
    form.subPages->addWidget(page);
    form.subPages->setCurrentWidget(page);
    auto* panel = new DraftWidget(page);
    auto* elsewhere = new QLineEdit(page);
    // The panel is in no layout here. Placing the field at 700 and making the page at least 760
    // high keeps the field inside the page, where a mouse click can reach it and take the focus
    // from the boxes.
    elsewhere->move(0, 700);
    page->setMinimumSize(400, 760);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The user is somewhere else on the page.
    elsewhere->setFocus();
    auto* box = child<QDoubleSpinBox>(*panel, "demandedPosSpinBox");
    auto* speedBox = child<QDoubleSpinBox>(*panel, "demandedSpeedSpinBox");
    QSignalSpy spy(panel, &DraftWidget::parametersChanged);

    // A step splits into an action and a number: "at75" is the action "at" with the value 75. A
    // token that does not parse, or an action without a branch below, fails the row, so a misspelt
    // script cannot pass as a shorter one.
    for (const TestSupport::ScriptStep& step : TestSupport::scriptSteps(script)) {
        QVERIFY2(step.valid, qPrintable(step.token));
        const QString& action = step.action;
        const int value = step.value;
        if (action == QLatin1String("at")) {
            panel->inputResult(result(value, 1.0));
        } else if (action == QLatin1String("type") || action == QLatin1String("speed")) {
            QDoubleSpinBox* typed = action == QLatin1String("type") ? box : speedBox;
            QTest::mouseClick(typed, Qt::LeftButton);
            typed->selectAll();
            QTest::keyClicks(typed, QString::number(value));
        } else if (action == QLatin1String("focus")) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else if (action == QLatin1String("enter")) {
            // QTest sends the key straight to the given widget and does not move the focus to it.
            // Scripts that depend on focus get it from a type or focus step first.
            QTest::keyClick(box, Qt::Key_Return);
        } else if (action == QLatin1String("enterspeed")) {
            QTest::keyClick(speedBox, Qt::Key_Return);
        } else if (action == QLatin1String("tab")) {
            QTest::keyClick(box, Qt::Key_Tab);
            QVERIFY(!box->hasFocus());
        } else if (action == QLatin1String("esc")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (action == QLatin1String("leave")) {
            QTest::mouseClick(elsewhere, Qt::LeftButton);
            QVERIFY(elsewhere->hasFocus());
        } else if (action == QLatin1String("wheel")) {
            TestSupport::turnWheel(box);
        } else if (action == QLatin1String("stop")) {
            // The three voiding calls differ in what later results mean. After voidTarget() the
            // next result gives a place that a speed may be sent with; after
            // voidTargetAsStandMoves() results are shown but give no such place; after
            // forgetStand() the first result sets the target afresh.
            panel->voidTarget();
        } else if (action == QLatin1String("home")) {
            panel->voidTargetAsStandMoves();
        } else if (action == QLatin1String("forget")) {
            panel->forgetStand();
        } else if (action == QLatin1String("hide")) {
            panel->hide();
        } else if (action == QLatin1String("show")) {
            panel->show();
        } else if (action == QLatin1String("drag")) {
            release(child<QSlider>(*panel, "demandedPosSlider"), value);
        } else {
            QFAIL(qPrintable(step.token));
        }
    }
    const QStringList sentValues = sentTexts(spy);
    QCOMPARE(sentValues, sent);
    QCOMPARE(box->value(), shownTarget);
    // A value not sent looks it on screen, and says how to send it.
    QStringList marked;
    // The mark counts when the brown text and a tooltip come together. The target is looked at
    // first, so two unsent boxes would read "target speed" in the data column.
    if (drawnUnsent(box) && !box->toolTip().isEmpty())
        marked << QStringLiteral("target");
    if (drawnUnsent(speedBox) && !speedBox->toolTip().isEmpty())
        marked << QStringLiteral("speed");
    // The text is drawn by the box's line edit, in italics exactly while unsent.
    QStringList italic;
    if (box->findChild<QLineEdit*>()->font().italic())
        italic << QStringLiteral("target");
    if (speedBox->findChild<QLineEdit*>()->font().italic())
        italic << QStringLiteral("speed");
    QCOMPARE(italic.join(QLatin1Char(' ')), unsent);
    QCOMPARE(marked.join(QLatin1Char(' ')), unsent);
}

void TestDraftWidget::polish()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/polish.qm")));
    // The panel is built before the translator is installed, so the test covers the retranslation
    // of a live panel and not just its construction.
    DraftWidget panel;
    QCoreApplication::installTranslator(&polish);
    // Installing a translator posts LanguageChange to the top-level widgets. Delivering it at once
    // updates the labels before they are compared; the removal below needs the same step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(child<QLabel>(panel, "demanedLabel")->text(), QStringLiteral("Zadane"));
    QCOMPARE(child<QLabel>(panel, "devideLabel")->text(), QStringLiteral("Urządzenie"));
    QCOMPARE(child<QLabel>(panel, "currentForceLabel")->text(), QStringLiteral("Siła:"));
    // Value labels keep their values through the change.
    QCOMPARE(child<QLabel>(panel, "demandedLengthLabel")->text(), QStringLiteral("300 mm"));
    QCOMPARE(child<QLabel>(panel, "maxSpeedLabel")->text(), QStringLiteral("300 mm/min"));
    QCoreApplication::removeTranslator(&polish);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(child<QLabel>(panel, "demanedLabel")->text(), QStringLiteral("Set"));
}

// The test class is declared with Q_OBJECT in a source file, so its moc output has to be included
// here, after the class definition.
QTEST_MAIN(TestDraftWidget)
#include "tst_draftwidget.moc"
