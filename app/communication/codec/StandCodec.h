#pragma once

#include "app/communication/codec/Direction.h"
#include "app/communication/codec/Quantity.h"
#include "app/communication/codec/StandInfo.h"
#include "app/communication/codec/UnitSystem.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QLocale;

// Letter codes, unit texts, limits and unit conversions of stand parameters.
// Every function is free of state; the lookup tables are built once on first use.
namespace Ryn::Communication::Stand {

using ValueQuantity = QPair<double*, Quantity>;
using ValueQuantityList = QVector<ValueQuantity>;

// Registers UnitSystem and StandInfo (also under the plain name "StandInfo",
// used by string-based connections) with the meta-type system.
void registerCodecMetaTypes();

QString unitSystemCode(UnitSystem unitSystem);
UnitSystem parseUnitSystemCode(const QString& text);

QString yesNoCode(bool value);
bool parseYesNoCode(const QString& text, bool* ok);

QString directionCode(Direction direction, bool both, bool first);
Direction parseDirectionCode(const QString& text);

QString lengthUnitText(UnitSystem unitSystem);
QString forceUnitText(UnitSystem unitSystem);
QString speedUnitText(UnitSystem unitSystem);
UnitSystem unitSystemFromUnitText(const QString& text);

// Imperial text first, metric second; empty texts for an unknown quantity.
QStringList unitTextPair(Quantity quantity);
// The metric text for the metric system, the imperial text for any other.
QString unitText(Quantity quantity, UnitSystem unitSystem);

// The value to six significant digits with the locale's decimal point, a
// blank and the unit.
QString valueWithUnit(double value, const QString& unit, const QLocale& locale);
// "mm:ss:zzz" and "mm:ss.zzz" count minutes past 59 (61:01:005); any other
// pattern is a clock time of the day.
QString formatMilliseconds(int ms, const QString& format);

double limitValue(Quantity quantity, UnitSystem unitSystem, bool isMax, const StandInfo& info);
double maxLimit(Quantity quantity, UnitSystem unitSystem, const StandInfo& info);
double minLimit(Quantity quantity, UnitSystem unitSystem, const StandInfo& info);

// Multiplies each value by its quantity's factor towards `target`, then keeps
// it within 0 .. the quantity's maximum in the target system.
void convertAndClampValues(const ValueQuantityList& values, UnitSystem target,
                           const StandInfo& info);
// Multiplies by 25.4 towards metric and by 1/25.4 for any other target.
void convertLengths(const QVector<double*>& values, UnitSystem target);

} // namespace Ryn::Communication::Stand
