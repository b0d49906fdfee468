#pragma once

#include "app/stand/programs/AdvancedStep.h"
#include "app/stand/programs/NormalStep.h"

namespace Ryn::Stand {

// A step of either program family for the step editors; only the step named
// by the flag is meaningful, the other keeps its default.
class StepRecord {
public:
    StepRecord() = default;
    StepRecord(const NormalStep& step);
    StepRecord(const AdvancedStep& step);

    bool isNormal() const { return m_isNormal; }
    bool isAdvanced() const { return !m_isNormal; }
    bool sameKind(const StepRecord& other) const { return m_isNormal == other.m_isNormal; }

    NormalStep normalStep() const { return m_normal; }
    AdvancedStep advancedStep() const { return m_advanced; }

    bool operator==(const StepRecord& other) const;
    bool operator!=(const StepRecord& other) const { return !(*this == other); }

private:
    bool m_isNormal = true;
    NormalStep m_normal;
    AdvancedStep m_advanced;
};

} // namespace Ryn::Stand
