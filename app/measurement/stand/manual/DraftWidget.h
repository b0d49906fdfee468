#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/communication/stand/StandResult.h"
#include "app/stand/programs/IUnitSystem.h"

#include <QWidget>

#include <memory>
#include <optional>

class QDoubleSpinBox;

namespace Ui {
class DraftWidget;
}

namespace Ryn {
class IStandInfoGetter;
}

// The manual-mode panel: the target position and speed for the stand, on
// sliders of kSliderSteps steps over their ranges, and the stand's live
// position and force. A value goes to the stand when the user confirms it:
// Enter in its box or a slider let go. Until then its box shows it as not
// sent, and Escape puts back the value the stand has.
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
    // The stand was stopped or sent elsewhere (home, a program): the target
    // it had and one still being edited are void, nothing goes out for them,
    // and the target follows the stand's results. Until the next result a
    // speed goes out with no target, as the stand's place is not known.
    void voidTarget();
    // The same for a stand sent elsewhere (home, a program, a reset): its
    // results show a crosshead that may still move, no target to keep, so
    // a speed alone waits for the next target.
    void voidTargetAsStandMoves();
    // The stand is known at rest: its results tell a place to keep again.
    void standAtRest();
    // The values last confirmed never went out: the target box shows again
    // what it showed before them (the stand's target or the crosshead's
    // place). The caller then voids the target as after a stop.
    void takeBackTarget();
    // A stand came or went: what was typed for the last one is void, and the
    // next result puts the target where the crosshead is.
    void forgetStand();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double minSpeed() const;
    double maxSpeed() const;
    double speedFromSlider(int value) const;
    int sliderFromSpeed(double speed) const;
    double positionFromSlider(int value) const;
    int sliderFromPosition(double position) const;
    static int sliderStep(double share);
    double travelFor(UnitSystem unitSystem) const;
    void updateSpeedRange();
    void updateUnitTexts();
    void connectWidgets();
    void loadSavedSpeed();
    void applyUnitSystem(UnitSystem unitSystem);
    void confirmPosition();
    void confirmSpeed();
    // The value, at its slider's step, as the box's and the stand's; false
    // when the user changed nothing since.
    bool confirm(bool& edited, QDoubleSpinBox* box, double value, double& confirmed);
    void emitParameters(double position, double speed);
    void saveSpeed(double speed);
    void restorePosition();
    void restoreSpeed();
    void restore(bool& edited, QDoubleSpinBox* box, double confirmed);
    void markPositionEdited();
    void markSpeedEdited();
    void showUnsent();
    void showStandPositionAsTarget();
    void forgetPlace();

    std::unique_ptr<Ui::DraftWidget> m_ui;
    UnitSystem m_unitSystem = UnitSystem::Metric;
    double m_maxTravel = kDefaultMaxTravel;
    bool m_updating = false;
    bool m_firstResultSeen = false;
    // Values the user changed and has not had sent yet.
    bool m_positionEdited = false;
    bool m_speedEdited = false;
    // What the stand was last given, or the crosshead's place before that.
    double m_confirmedPosition = 0.0;
    // What that was before the last values confirmed, for takeBackTarget().
    double m_positionBeforeConfirm = 0.0;
    // Whether that is the stand's target or place now; not after a stop,
    // homing, a program or another stand until a result tells the place: a
    // speed alone then sends nothing.
    bool m_targetKnown = false;
    double m_confirmedSpeed = 0.0;
    // After a stop or a move of the stand's own the target shows each
    // result's position until the user gives one; only a stopped stand's
    // place is a target to keep.
    enum class Follow { No, Stopped, Moving };
    Follow m_follow = Follow::No;
    // Set while the panel itself puts values into the boxes.
    bool m_settingValues = false;
    std::optional<double> m_standPosition;
    const Ryn::IStandInfoGetter* m_standInfoGetter = nullptr;
};
