#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/communication/codec/UnitSystem.h"
#include "app/stand/programs/AppCommonParams.h"
#include "app/stand/programs/ConvertibleField.h"

#include <QString>

namespace Ryn::Stand {

// Fields every stand program has. Models are plain values: setters store what
// they are given, and only a unit-system change clamps.
class AppModelCommon {
public:
    AppModelCommon() = default;
    AppModelCommon(const AppModelCommon&) = default;
    AppModelCommon& operator=(const AppModelCommon&) = default;
    virtual ~AppModelCommon();

    // The model's own unit-dependent fields, in conversion order.
    virtual ConvertibleFields convertibleFields();
    // The own fields and the reference position: all a unit change converts.
    ConvertibleFields unitFields();

    // Converts every unit-dependent field and the reference position to
    // `newSystem`, each limited by the stand's upper bound there.
    void convertUnitSystem(UnitSystem newSystem, const StandInfo& limits);

    void setCommonParams(const AppCommonParams& params);

    QString id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    UnitSystem unitSystem() const { return m_unitSystem; }
    void setUnitSystem(UnitSystem unitSystem) { m_unitSystem = unitSystem; }
    double referencePosition() const { return m_referencePosition; }
    void setReferencePosition(double position) { m_referencePosition = position; }

    bool operator==(const AppModelCommon& other) const;
    bool operator!=(const AppModelCommon& other) const { return !(*this == other); }

private:
    QString m_id;
    UnitSystem m_unitSystem = UnitSystem::Metric;
    double m_referencePosition = 0.0;
};

} // namespace Ryn::Stand
