#pragma once

#include "common/data/tables/CustomTableRecord.h"
#include "common/data/values/DoubleWithAccuracy.h"

#include <QString>

namespace Ryn {

// One row of a stand run: run time, force, position and distance.
class StandTableRecord : public Common::CustomTableRecord
{
public:
    StandTableRecord(quint32 timeMs, const Common::Communication::DoubleWithAccuracy& force,
                     const Common::Communication::DoubleWithAccuracy& position,
                     const Common::Communication::DoubleWithAccuracy& distance);

    int columnCount() const override;
    // Column 0 the clock text; 1..3 the numbers with at least two decimals,
    // or shortened to an exponent when that is too long for a cell.
    QVariant value(int column) const override;
    // The whole number of a shortened cell.
    QVariant toolTip(int column) const override;

    quint32 timeMs() const { return m_time; }
    // "mm:ss:zzz", minutes counting on past 59; written when asked, since a
    // view asks only for the rows it shows.
    QString timeText() const;
    const Common::Communication::DoubleWithAccuracy& force() const { return m_force; }
    const Common::Communication::DoubleWithAccuracy& position() const { return m_position; }
    const Common::Communication::DoubleWithAccuracy& distance() const { return m_distance; }

private:
    const Common::Communication::DoubleWithAccuracy* number(int column) const;

    quint32 m_time;
    Common::Communication::DoubleWithAccuracy m_force;
    Common::Communication::DoubleWithAccuracy m_position;
    Common::Communication::DoubleWithAccuracy m_distance;
};

} // namespace Ryn
