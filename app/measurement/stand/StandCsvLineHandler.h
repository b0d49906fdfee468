#pragma once

#include "common/data/csv/AbstractLineHandler.h"

#include <functional>
#include <optional>

namespace Ryn::Stand::CSV {

struct Units;

// Reads the data lines of a stand result file: times never go back, and a
// header whose units the run cannot show refuses the first line. Distances
// are taken in any order and sign, as a program run records them.
class LineHandler : public Common::CSV::AbstractLineHandler
{
public:
    using Append = std::function<void(int time, const Common::Communication::DoubleWithAccuracy& force,
                                      const Common::Communication::DoubleWithAccuracy& position,
                                      const Common::Communication::DoubleWithAccuracy& distance)>;

    LineHandler(const Units& units, Append append, bool dotDecimal);

    bool handleLine(const QStringList& cells) override;
    QString errorText() const override { return m_lastError; }

private:
    bool refuse(const QString& error);

    const Units& m_units;
    Append m_append;
    qint32 m_previousTime = -1;
    QString m_lastError;
    std::optional<bool> m_unitsAllowed;
};

} // namespace Ryn::Stand::CSV
