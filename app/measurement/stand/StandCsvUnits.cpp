/*
 * Finds the unit system that a header's value units belong to by comparing them with the codec's
 * own unit texts.
 */
#include "app/measurement/stand/StandCsvUnits.h"

#include "app/communication/codec/StandCodec.h"

#include <QStringList>

namespace Ryn::Stand::CSV {

std::optional<UnitSystem> Units::unitSystem() const
{
    // A header without value units is accepted as Unknown; LineHandler refuses only an empty
    // optional.
    if (force.isEmpty() && position.isEmpty() && distance.isEmpty())
        return UnitSystem::Unknown;
    // All three units must fit one system: N, mm, mm gives Metric, while N, mm, in fits neither
    // and ends as nullopt.
    for (const UnitSystem candidate : {UnitSystem::Metric, UnitSystem::Imperial}) {
        const QString length = Ryn::Communication::Stand::lengthUnitText(candidate);
        if (force == Ryn::Communication::Stand::forceUnitText(candidate) && position == length
            && distance == length)
            return candidate;
    }
    return std::nullopt;
}

QString Units::valueUnitsText() const
{
    return QStringList{force, position, distance}.join(QStringLiteral(", "));
}

} // namespace Ryn::Stand::CSV
