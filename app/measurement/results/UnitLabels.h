#pragma once

#include "app/communication/codec/UnitSystem.h"

#include <QString>

namespace Ryn {

// "<name> [<unit>]", for plot axes, table columns and result file headers.
QString labelWithUnit(const QString& name, const QString& unit);
// The translated quantity names with the unit of the unit system.
QString positionLabel(UnitSystem unitSystem);
QString distanceLabel(UnitSystem unitSystem);
QString forceLabel(UnitSystem unitSystem);
QString forceLabelWithUnitText(const QString& unit);
// The translated "Time", without a unit.
QString timeLabel();
// The translated title of an axis that counts samples.
QString sampleNumberLabel();

} // namespace Ryn
