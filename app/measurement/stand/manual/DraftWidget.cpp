#include "app/measurement/stand/manual/DraftWidget.h"

#include "app/communication/codec/IStandInfoGetter.h"
#include "app/communication/codec/StandCodec.h"
#include "app/communication/tasks/ManualModeSettings.h"

#include "ui_DraftWidget.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

using Ryn::Communication::Stand::Quantity;

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

DraftWidget::DraftWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui::DraftWidget)
{
    m_ui->setupUi(this);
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
}

DraftWidget::~DraftWidget()
{
    // The boxes finish their editing when they go; nothing is left to send then.
    for (QObject* input : std::initializer_list<QObject*>{m_ui->demandedPosSpinBox,
                                                          m_ui->demandedSpeedSpinBox,
                                                          m_ui->demandedPosSlider,
                                                          m_ui->speedSlider})
        disconnect(input, nullptr, this, nullptr);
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
    const QString maxText = Ryn::Communication::Stand::valueWithUnit(max, unit);
    const QString zeroText = Ryn::Communication::Stand::valueWithUnit(0, unit);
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
    m_ui->currentPosSlider->setValue(int(position / m_maxTravel * kSliderSteps));
    m_ui->currentForc->setText(result.force ? number(result.force->value) : QStringLiteral("?"));
    m_ui->currentDist->setText(number(result.distance.value));
    m_ui->currentPos->setText(number(position));
    m_standPosition = position;
    // The target starts where the crosshead is, and after a stop follows it
    // until the user gives a new one.
    if (!m_firstResultSeen || m_followStand) {
        m_firstResultSeen = true;
        if (!m_edited)
            showStandPositionAsTarget();
    }
}

void DraftWidget::voidTarget()
{
    m_edited = false;
    // Results still come while the stop is on its way: each shows where the
    // crosshead is.
    m_followStand = true;
    showStandPositionAsTarget();
}

void DraftWidget::showStandPositionAsTarget()
{
    if (!m_standPosition)
        return;
    const QScopedValueRollback<bool> quiet(m_settingValues, true);
    m_ui->demandedPosSpinBox->setValue(*m_standPosition);
}

void DraftWidget::markEdited()
{
    if (m_settingValues)
        return;
    m_edited = true;
    m_followStand = false;
}

void DraftWidget::showEvent(QShowEvent* event)
{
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
    return int((speed - minSpeed()) / (maxSpeed() - minSpeed()) * kSliderSteps);
}

double DraftWidget::positionFromSlider(int value) const
{
    return double(value) / kSliderSteps * m_maxTravel;
}

int DraftWidget::sliderFromPosition(double position) const
{
    return m_maxTravel > 0 ? int(position / m_maxTravel * kSliderSteps) : 0;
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
    // before a slider is released or a box's editing finishes.
    connect(m_ui->demandedPosSlider, &QSlider::valueChanged, this, [this](int value) {
        markEdited();
        const QSignalBlocker blocker(m_ui->demandedPosSpinBox);
        m_ui->demandedPosSpinBox->setValue(positionFromSlider(value));
    });
    connect(m_ui->demandedPosSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) {
                // Enter re-announces an unchanged value: only a new place counts.
                if (sliderFromPosition(value) != m_ui->demandedPosSlider->value())
                    markEdited();
                const QSignalBlocker blocker(m_ui->demandedPosSlider);
                m_ui->demandedPosSlider->setValue(sliderFromPosition(value));
            });
    connect(m_ui->speedSlider, &QSlider::valueChanged, this, [this](int value) {
        markEdited();
        const QSignalBlocker blocker(m_ui->demandedSpeedSpinBox);
        m_ui->demandedSpeedSpinBox->setValue(speedFromSlider(value));
    });
    connect(m_ui->demandedSpeedSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) {
                if (sliderFromSpeed(value) != m_ui->speedSlider->value())
                    markEdited();
                const QSignalBlocker blocker(m_ui->speedSlider);
                m_ui->speedSlider->setValue(sliderFromSpeed(value));
            });
    connect(m_ui->demandedPosSlider, &QSlider::sliderReleased, this, &DraftWidget::emitParameters);
    connect(m_ui->speedSlider, &QSlider::sliderReleased, this, &DraftWidget::emitParameters);
    connect(m_ui->demandedPosSpinBox, &QDoubleSpinBox::editingFinished, this,
            &DraftWidget::emitParameters);
    connect(m_ui->demandedSpeedSpinBox, &QDoubleSpinBox::editingFinished, this,
            &DraftWidget::emitParameters);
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
    m_unitSystem = unitSystem;
    m_updating = true;
    // The sliders keep their places; the boxes take the values there in the new range.
    const QSignalBlocker targetBlocker(m_ui->demandedPosSpinBox);
    const QSignalBlocker speedBlocker(m_ui->demandedSpeedSpinBox);
    setMaxTravel(travelFor(unitSystem));
    updateSpeedRange();
    m_ui->demandedPosSpinBox->setValue(positionFromSlider(m_ui->demandedPosSlider->value()));
    m_ui->demandedSpeedSpinBox->setValue(speedFromSlider(m_ui->speedSlider->value()));
    updateUnitTexts();
    // Nothing the user typed in the other units is pending in the new ones.
    m_edited = false;
    m_updating = false;
}

void DraftWidget::emitParameters()
{
    // Editing finishes again whenever focus leaves a box, also after a stop:
    // only a change the user made since the last command moves the stand.
    if (!m_edited)
        return;
    m_edited = false;
    const double position = positionFromSlider(m_ui->demandedPosSlider->value());
    const double speed = speedFromSlider(m_ui->speedSlider->value());
    {
        const QSignalBlocker targetBlocker(m_ui->demandedPosSpinBox);
        const QSignalBlocker speedBlocker(m_ui->demandedSpeedSpinBox);
        m_ui->demandedPosSpinBox->setValue(position);
        m_ui->demandedSpeedSpinBox->setValue(speed);
    }
    if (!m_updating)
        emit parametersChanged(position, speed);
    Ryn::Stand::saveManualModeSettings({speed, m_unitSystem});
}

#include "moc_DraftWidget.cpp"
