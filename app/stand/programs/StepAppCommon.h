#pragma once

#include "app/stand/programs/AppModelCommon.h"
#include "app/stand/programs/StepAppParams.h"

namespace Ryn::Stand {

// Head of the programs made of a step list (Step and Advanced). The list grows
// with the step count and never shrinks, so lowering the count and raising it
// again brings the old steps back.
class StepAppCommon : public AppModelCommon {
public:
    // The most steps a user can give a program in the editors and the stand holds.
    static constexpr quint32 kMinStepCount = 1;
    static constexpr quint32 kMaxStepCount = 12;

    // Appends default steps until the list holds the step count.
    virtual void resizeSteps();

    void setParams(const StepAppParams& params);
    // Takes the head fields of another model of the same family.
    void setCommon(const StepAppCommon& other);

    quint32 stepCount() const { return m_stepCount; }
    void setStepCount(quint32 count);
    quint32 cycleCount() const { return m_cycleCount; }
    void setCycleCount(quint32 count) { m_cycleCount = count; }
    bool autoReturn() const { return m_autoReturn; }
    void setAutoReturn(bool autoReturn) { m_autoReturn = autoReturn; }
    bool breakStop() const { return m_breakStop; }
    void setBreakStop(bool breakStop) { m_breakStop = breakStop; }

    bool operator==(const StepAppCommon& other) const;
    bool operator!=(const StepAppCommon& other) const { return !(*this == other); }

private:
    quint32 m_stepCount = 0;
    quint32 m_cycleCount = 1;
    bool m_autoReturn = false;
    bool m_breakStop = false;
};

} // namespace Ryn::Stand
