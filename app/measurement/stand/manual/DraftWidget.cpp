#include "app/measurement/stand/manual/DraftWidget.h"

#include "app/communication/codec/IStandInfoGetter.h"
#include "app/communication/codec/StandCodec.h"
#include "app/communication/tasks/ManualModeSettings.h"
#include "common/data/widgets/KeepInViewWhileFocused.h"
#include "common/data/widgets/WheelOnlyWhenFocused.h"
#include "common/shell/translation/UiLocale.h"

#include "ui_DraftWidget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

using Ryn::Communication::Stand::Quantity;

// A value the stand has not been given: brown italics. Drawn by the style
// sheet, which a window's sheet merges with; fonts and palettes set on the
// box would be overridden by it.
constexpr char kUnsentProperty[] = "unsent";
// The plain rule puts the font back when the mark goes.
const char* const kUnsentSheet =
    "QDoubleSpinBox { font-style: normal; }"
    "QDoubleSpinBox[unsent=\"true\"] { color: #b35c00; font-style: italic; }";

QString number(double value)
{
    return Common::uiNumber(value);
}

QString valueWithUnit(double value, const QString& unit)
{
    return Ryn::Communication::Stand::valueWithUnit(value, unit, Common::uiLocale());
}

} // namespace

DraftWidget::DraftWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui::DraftWidget)
{
    m_ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(kUnsentSheet));
    setMaxTravel(kDefaultMaxTravel);
    m_ui->currentDistanceLabel->hide();
    m_ui->currentDist->hide();
    m_ui->distanceUnitLabel->hide();
    updateSpeedRange();
    updateUnitTexts();
    m_ui->speedSlider->setValue(0);
    m_ui->demandedPosSlider->setMaximum(kSliderSteps);
    m_ui->currentPosSlider->setMaximum(kSliderSteps);
    m_ui->speedSlider->setMaximum(kSliderSteps);
    connectWidgets();
    loadSavedSpeed();
    m_confirmedSpeed = m_ui->demandedSpeedSpinBox->value();
    for (QWidget* input : std::initializer_list<QWidget*>{m_ui->demandedPosSpinBox,
                                                          m_ui->demandedSpeedSpinBox,
                                                          m_ui->demandedPosSlider,
                                                          m_ui->speedSlider})
        new Common::WheelOnlyWhenFocused(input);
    m_ui->demandedPosSpinBox->installEventFilter(this);
    m_ui->demandedSpeedSpinBox->installEventFilter(this);
    // The stand's readings take no focus: in a column too short for the
    // panel, the keyboard's way through the inputs keeps them in view.
    new Common::KeepInViewWhileFocused(m_ui->devideLabel, m_ui->currentLengthLabel);
}

DraftWidget::~DraftWidget()
{
    // The boxes finish their editing when they go; nothing is left to send then.
    for (QObject* input : std::initializer_list<QObject*>{m_ui->demandedPosSpinBox,
                                                          m_ui->demandedSpeedSpinBox,
                                                          m_ui->demandedPosSlider,
                                                          m_ui->speedSlider}) {
        disconnect(input, nullptr, this, nullptr);
        input->removeEventFilter(this);
    }
}

void DraftWidget::updateFromStandInfo()
{
    if (!m_standInfoGetter)
        return;
    const double travel = travelFor(m_unitSystem);
    updateSpeedRange();
    setMaxTravel(travel);
}

void DraftWidget::setMaxTravel(double max)
{
    m_maxTravel = max;
    // A target cut to a shorter travel is no value of the user's.
    {
        const QScopedValueRollback<bool> quiet(m_settingValues, true);
        m_ui->demandedPosSpinBox->setMaximum(max);
    }
    const QString unit = Ryn::Communication::Stand::lengthUnitText(m_unitSystem);
    const QString maxText = valueWithUnit(max, unit);
    const QString zeroText = valueWithUnit(0, unit);
    m_ui->demandedLengthLabel->setText(maxText);
    m_ui->currentLengthLabel->setText(maxText);
    m_ui->demandedZeroLabel->setText(zeroText);
    m_ui->deviceZeroLabel->setText(zeroText);
}

void DraftWidget::setUnitSystem(unsigned unitSystem)
{
    if (unitSystem != unsigned(m_unitSystem))
        applyUnitSystem(UnitSystem(unitSystem));
}

void DraftWidget::inputResult(const Ryn::Communication::Stand::StandResult& result)
{
    const double position = result.position.value;
    m_ui->currentPosSlider->setValue(sliderFromPosition(position));
    m_ui->currentForc->setText(result.force ? number(result.force->value) : QStringLiteral("?"));
    m_ui->currentDist->setText(number(result.distance.value));
    m_ui->currentPos->setText(number(position));
    m_standPosition = position;
    // The target starts where the crosshead is, and after a stop follows it
    // until the user gives a new one.
    if ((!m_firstResultSeen || m_follow != Follow::No) && !m_positionEdited) {
        m_firstResultSeen = true;
        showStandPositionAsTarget();
    }
}

void DraftWidget::voidTarget()
{
    // Results still come while the stop is on its way, or the stand moves
    // on its own: each shows where the crosshead is, the last one shown
    // until then.
    m_follow = Follow::Stopped;
    showStandPositionAsTarget();
    forgetPlace();
    restorePosition();
    restoreSpeed();
}

void DraftWidget::voidTargetAsStandMoves()
{
    voidTarget();
    m_follow = Follow::Moving;
}

void DraftWidget::standAtRest()
{
    if (m_follow == Follow::Moving)
        m_follow = Follow::Stopped;
}

void DraftWidget::takeBackTarget()
{
    m_confirmedPosition = m_positionBeforeConfirm;
}

void DraftWidget::forgetStand()
{
    m_firstResultSeen = false;
    m_follow = Follow::No;
    forgetPlace();
    restorePosition();
    restoreSpeed();
}

void DraftWidget::forgetPlace()
{
    m_standPosition.reset();
    m_targetKnown = false;
}

void DraftWidget::showStandPositionAsTarget()
{
    if (!m_standPosition)
        return;
    const QScopedValueRollback<bool> quiet(m_settingValues, true);
    m_ui->demandedPosSpinBox->setValue(*m_standPosition);
    m_confirmedPosition = m_ui->demandedPosSpinBox->value();
    m_targetKnown = m_follow != Follow::Moving;
}

void DraftWidget::markPositionEdited()
{
    if (m_settingValues)
        return;
    m_positionEdited = true;
    showUnsent();
}

void DraftWidget::markSpeedEdited()
{
    if (m_settingValues)
        return;
    m_speedEdited = true;
    showUnsent();
}

void DraftWidget::restorePosition()
{
    restore(m_positionEdited, m_ui->demandedPosSpinBox, m_confirmedPosition);
    // Following the stand, the box goes back to its last place.
    if (m_follow != Follow::No)
        showStandPositionAsTarget();
}

void DraftWidget::restoreSpeed()
{
    restore(m_speedEdited, m_ui->demandedSpeedSpinBox, m_confirmedSpeed);
}

void DraftWidget::restore(bool& edited, QDoubleSpinBox* box, double confirmed)
{
    edited = false;
    const QScopedValueRollback<bool> quiet(m_settingValues, true);
    box->setValue(confirmed);
    showUnsent();
}

void DraftWidget::showUnsent()
{
    const std::pair<QDoubleSpinBox*, bool> boxes[] = {{m_ui->demandedPosSpinBox, m_positionEdited},
                                                       {m_ui->demandedSpeedSpinBox, m_speedEdited}};
    for (const auto& [box, unsent] : boxes) {
        if (box->property(kUnsentProperty).toBool() != unsent) {
            box->setProperty(kUnsentProperty, unsent);
            // The sheet's rule is matched at polish time: the box and the
            // line edit that draws its text are polished again.
            for (QWidget* drawn : {static_cast<QWidget*>(box),
                                   static_cast<QWidget*>(box->findChild<QLineEdit*>())}) {
                if (!drawn)
                    continue;
                drawn->style()->unpolish(drawn);
                drawn->style()->polish(drawn);
                drawn->update();
            }
        }
        box->setToolTip(unsent ? tr("Not sent: Enter sends it to the stand, Esc takes it back.")
                               : QString());
    }
}

bool DraftWidget::eventFilter(QObject* watched, QEvent* event)
{
    const bool position = watched == m_ui->demandedPosSpinBox;
    if (event->type() != QEvent::KeyPress || (!position && watched != m_ui->demandedSpeedSpinBox))
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // What is typed becomes the box's value first; the box then finishes
        // its own handling of the key.
        static_cast<QDoubleSpinBox*>(watched)->interpretText();
        position ? confirmPosition() : confirmSpeed();
    } else if (key == Qt::Key_Escape && (position ? m_positionEdited : m_speedEdited)) {
        position ? restorePosition() : restoreSpeed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DraftWidget::showEvent(QShowEvent* event)
{
    // The stand sends no results while the panel is away: a place it moved
    // to meanwhile is known again from the first result.
    if (m_follow != Follow::No)
        forgetPlace();
    QWidget::showEvent(event);
    emit onShow();
}

void DraftWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit onHide();
}

void DraftWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The form's texts put the value labels back to their first values.
        setMaxTravel(m_maxTravel);
        updateUnitTexts();
        showUnsent();
    }
    QWidget::changeEvent(event);
}

double DraftWidget::minSpeed() const
{
    return Ryn::Communication::Stand::minLimit(Quantity::Speed, m_unitSystem, Ryn::StandInfo());
}

double DraftWidget::maxSpeed() const
{
    return Ryn::Communication::Stand::maxLimit(Quantity::Speed, m_unitSystem, Ryn::StandInfo());
}

double DraftWidget::speedFromSlider(int value) const
{
    return minSpeed() + double(value) / kSliderSteps * (maxSpeed() - minSpeed());
}

int DraftWidget::sliderFromSpeed(double speed) const
{
    return sliderStep((speed - minSpeed()) / (maxSpeed() - minSpeed()));
}

double DraftWidget::positionFromSlider(int value) const
{
    return double(value) / kSliderSteps * m_maxTravel;
}

int DraftWidget::sliderFromPosition(double position) const
{
    return m_maxTravel > 0 ? sliderStep(position / m_maxTravel) : 0;
}

int DraftWidget::sliderStep(double share)
{
    // A stand may report a place far beyond its travel (or none at all): the
    // slider stops at its ends.
    return std::isfinite(share) ? int(std::clamp(share, 0.0, 1.0) * kSliderSteps) : 0;
}

double DraftWidget::travelFor(UnitSystem unitSystem) const
{
    const Ryn::StandInfo info = m_standInfoGetter ? m_standInfoGetter->standInfo() : Ryn::StandInfo();
    return unitSystem == UnitSystem::Imperial ? info.travelIn : info.travelMm;
}

void DraftWidget::updateSpeedRange()
{
    const QScopedValueRollback<bool> quiet(m_settingValues, true);
    m_ui->demandedSpeedSpinBox->setRange(minSpeed(), maxSpeed());
}

void DraftWidget::updateUnitTexts()
{
    using namespace Ryn::Communication::Stand;
    const QString length = lengthUnitText(m_unitSystem);
    const QString speed = speedUnitText(m_unitSystem);
    m_ui->demandedPosUnitLabel->setText(length);
    m_ui->currentPosUnitLabel->setText(length);
    m_ui->distanceUnitLabel->setText(length);
    m_ui->forceUnitLabel->setText(forceUnitText(m_unitSystem));
    m_ui->demandedSpeedUnitLabel->setText(speed);
    m_ui->minSpeedLabel->setText(valueWithUnit(minSpeed(), speed));
    m_ui->maxSpeedLabel->setText(valueWithUnit(maxSpeed(), speed));
}

void DraftWidget::connectWidgets()
{
    // Moving a slider or changing a box moves its partner; nothing is sent
    // before a slider is released or Enter is pressed in a box (the event
    // filter). A box losing the focus keeps its value unsent.
    connect(m_ui->demandedPosSlider, &QSlider::valueChanged, this, [this](int value) {
        markPositionEdited();
        const QSignalBlocker blocker(m_ui->demandedPosSpinBox);
        m_ui->demandedPosSpinBox->setValue(positionFromSlider(value));
    });
    connect(m_ui->demandedPosSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) {
                // Enter re-announces an unchanged value: only a new place counts.
                if (sliderFromPosition(value) != m_ui->demandedPosSlider->value())
                    markPositionEdited();
                const QSignalBlocker blocker(m_ui->demandedPosSlider);
                m_ui->demandedPosSlider->setValue(sliderFromPosition(value));
            });
    connect(m_ui->speedSlider, &QSlider::valueChanged, this, [this](int value) {
        markSpeedEdited();
        const QSignalBlocker blocker(m_ui->demandedSpeedSpinBox);
        m_ui->demandedSpeedSpinBox->setValue(speedFromSlider(value));
    });
    connect(m_ui->demandedSpeedSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) {
                if (sliderFromSpeed(value) != m_ui->speedSlider->value())
                    markSpeedEdited();
                const QSignalBlocker blocker(m_ui->speedSlider);
                m_ui->speedSlider->setValue(sliderFromSpeed(value));
            });
    connect(m_ui->demandedPosSlider, &QSlider::sliderReleased, this,
            &DraftWidget::confirmPosition);
    connect(m_ui->speedSlider, &QSlider::sliderReleased, this, &DraftWidget::confirmSpeed);
}

void DraftWidget::loadSavedSpeed()
{
    const Ryn::Stand::ManualModeSettings saved = Ryn::Stand::loadManualModeSettings();
    double speed = saved.speed;
    if (saved.unitSystem != m_unitSystem)
        Ryn::Communication::Stand::convertLengths({&speed}, m_unitSystem);
    const QScopedValueRollback<bool> quiet(m_settingValues, true);
    m_ui->demandedSpeedSpinBox->setValue(speed);
}

void DraftWidget::applyUnitSystem(UnitSystem unitSystem)
{
    // The values the stand has keep their places too.
    const int confirmedPosition = sliderFromPosition(m_confirmedPosition);
    const int confirmedSpeed = sliderFromSpeed(m_confirmedSpeed);
    m_unitSystem = unitSystem;
    m_updating = true;
    // The sliders keep their places; the boxes take the values there in the new range.
    const QSignalBlocker targetBlocker(m_ui->demandedPosSpinBox);
    const QSignalBlocker speedBlocker(m_ui->demandedSpeedSpinBox);
    setMaxTravel(travelFor(unitSystem));
    updateSpeedRange();
    m_ui->demandedPosSpinBox->setValue(positionFromSlider(m_ui->demandedPosSlider->value()));
    m_ui->demandedSpeedSpinBox->setValue(speedFromSlider(m_ui->speedSlider->value()));
    m_confirmedPosition = positionFromSlider(confirmedPosition);
    m_confirmedSpeed = speedFromSlider(confirmedSpeed);
    updateUnitTexts();
    m_updating = false;
}

void DraftWidget::confirmPosition()
{
    const double before = m_confirmedPosition;
    if (!confirm(m_positionEdited, m_ui->demandedPosSpinBox,
                 positionFromSlider(m_ui->demandedPosSlider->value()), m_confirmedPosition))
        return;
    m_positionBeforeConfirm = before;
    m_targetKnown = true;
    m_follow = Follow::No;
    emitParameters(m_confirmedPosition, m_confirmedSpeed);
}

void DraftWidget::confirmSpeed()
{
    if (!confirm(m_speedEdited, m_ui->demandedSpeedSpinBox,
                 speedFromSlider(m_ui->speedSlider->value()), m_confirmedSpeed))
        return;
    // The target the stand has goes with it, not one still being edited.
    // With none known, a target would be a guess that moves the crosshead:
    // the speed waits for the next target.
    if (m_targetKnown) {
        m_positionBeforeConfirm = m_confirmedPosition;
        emitParameters(m_confirmedPosition, m_confirmedSpeed);
    } else {
        saveSpeed(m_confirmedSpeed);
    }
}

bool DraftWidget::confirm(bool& edited, QDoubleSpinBox* box, double value, double& confirmed)
{
    // Enter re-announces an unchanged value: only a change the user made
    // since the last command moves the stand.
    if (!edited)
        return false;
    edited = false;
    {
        const QSignalBlocker blocker(box);
        box->setValue(value);
    }
    confirmed = value;
    showUnsent();
    return true;
}

void DraftWidget::emitParameters(double position, double speed)
{
    if (!m_updating)
        emit parametersChanged(position, speed);
    saveSpeed(speed);
}

void DraftWidget::saveSpeed(double speed)
{
    Ryn::Stand::saveManualModeSettings({speed, m_unitSystem});
}

#include "moc_DraftWidget.cpp"
