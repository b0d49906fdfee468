#pragma once

#include "common/data/tables/CustomTableRecord.h"

#include <QString>

namespace Ryn::Fg {

// One row of a gauge run: milliseconds since the run's start and the force.
class ForcegaugeRecord : public Common::CustomTableRecord
{
public:
    ForcegaugeRecord(quint32 timeMs, double force);

    int columnCount() const override;
    // Column 0 the clock text, 1 the force as the shortest plain decimal that
    // reads back the same value, or shortened to an exponent when that is
    // too long for a cell; anything else null.
    QVariant value(int column) const override;
    // The whole force of a shortened cell.
    QVariant toolTip(int column) const override;

    // "mm:ss:zzz", minutes counting on past 59; written when asked, since a
    // view asks only for the rows it shows.
    QString timeText() const;
    quint32 timeMs() const { return m_time; }
    double force() const { return m_force; }

private:
    quint32 m_time;
    double m_force;
};

} // namespace Ryn::Fg
