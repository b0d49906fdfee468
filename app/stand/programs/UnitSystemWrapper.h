#pragma once

#include "app/stand/programs/IUnitSystem.h"

#include <QtGlobal>

namespace Ryn {

// Holds the selected unit system; metric until someone sets another.
class UnitSystemWrapper : public IUnitSystem
{
public:
    explicit UnitSystemWrapper(unsigned unitSystem = kMetric);

    unsigned unitSystem() const override;
    void setUnitSystem(unsigned unitSystem) override;

private:
    static constexpr unsigned kMetric = 1;
    quint32 m_unitSystem;
};

} // namespace Ryn
