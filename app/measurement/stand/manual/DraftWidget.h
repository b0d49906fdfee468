#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/communication/stand/StandResult.h"
#include "app/stand/programs/IUnitSystem.h"

#include <QWidget>

#include <memory>

namespace Ui {
class DraftWidget;
}

namespace Ryn {
class IStandInfoGetter;
}

// The manual-mode panel: the target position and speed for the stand, on
// sliders of kSliderSteps steps over their ranges, and the stand's live
// position and force.
class DraftWidget : public QWidget, public Ryn::IUnitSystem
{
    Q_OBJECT
public:
    static constexpr int kSliderSteps = 100000;
    static constexpr double kDefaultMaxTravel = 300.0;

    explicit DraftWidget(QWidget* parent = nullptr);
    ~DraftWidget() override;

    // Not owned; the source of the connected stand's travel.
    void setStandInfoGetter(const Ryn::IStandInfoGetter* getter) { m_standInfoGetter = getter; }
    // The connected stand's travel and the speed range; nothing without a getter.
    void updateFromStandInfo();
    void setMaxTravel(double max);
    double maxTravel() const { return m_maxTravel; }

    unsigned unitSystem() const override { return unsigned(m_unitSystem); }
    void setUnitSystem(unsigned unitSystem) override;

signals:
    void parametersChanged(double position, double speed);
    void onShow();
    void onHide();

public slots:
    void inputResult(const Ryn::Communication::Stand::StandResult& result);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double minSpeed() const;
    double maxSpeed() const;
    double speedFromSlider(int value) const;
    int sliderFromSpeed(double speed) const;
    double positionFromSlider(int value) const;
    int sliderFromPosition(double position) const;
    double travelFor(UnitSystem unitSystem) const;
    void updateSpeedRange();
    void updateUnitTexts();
    void connectWidgets();
    void loadSavedSpeed();
    void applyUnitSystem(UnitSystem unitSystem);
    void emitParameters();

    std::unique_ptr<Ui::DraftWidget> m_ui;
    UnitSystem m_unitSystem = UnitSystem::Metric;
    double m_maxTravel = kDefaultMaxTravel;
    bool m_updating = false;
    bool m_firstResultSeen = false;
    const Ryn::IStandInfoGetter* m_standInfoGetter = nullptr;
};
