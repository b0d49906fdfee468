/*
 * Builds axis titles and column headers from a translated quantity name and a unit in brackets.
 * Position, distance and force take the unit's text from the stand codec, while
 * forceLabelWithUnitText takes it as given, which serves a gauge that names its own unit.
 */
#include "app/measurement/results/UnitLabels.h"

#include "app/communication/codec/StandCodec.h"

#include <QObject>

namespace Ryn {

namespace {

using Ryn::Communication::Stand::Quantity;

QString lengthUnit(UnitSystem unitSystem)
{
    return Ryn::Communication::Stand::unitText(Quantity::Length, unitSystem);
}

QString forceUnit(UnitSystem unitSystem)
{
    return Ryn::Communication::Stand::unitText(Quantity::Force, unitSystem);
}

} // namespace

QString labelWithUnit(const QString& name, const QString& unit)
{
    // "Force" and "N" give "Force [N]"; an empty unit still leaves the brackets.
    return name + QStringLiteral(" [") + unit + QLatin1Char(']');
}

QString positionLabel(UnitSystem unitSystem)
{
    return labelWithUnit(QObject::tr("Position"), lengthUnit(unitSystem));
}

QString distanceLabel(UnitSystem unitSystem)
{
    return labelWithUnit(QObject::tr("Distance"), lengthUnit(unitSystem));
}

QString forceLabel(UnitSystem unitSystem)
{
    return forceLabelWithUnitText(forceUnit(unitSystem));
}

QString forceLabelWithUnitText(const QString& unit)
{
    return labelWithUnit(QObject::tr("Force"), unit);
}

QString timeLabel()
{
    // Translated at each call, so a label already set keeps its old language until it is set
    // again.
    return QObject::tr("Time");
}

QString sampleNumberLabel()
{
    return QObject::tr("Sample number");
}

} // namespace Ryn
