#pragma once

#include "common/data/csv/AbstractLineHandler.h"

namespace Ryn::Fg {
class IForceAppendable;
}

namespace Ryn::Fg::CSV {

struct HeaderUnits;

// Reads the data lines of a gauge result file: a stand's file and values
// beyond the columns are refused, times never go back; each
// sample is appended the difference to the previous line's time after it,
// so a loaded run starts at 0.
class LineHandler : public Common::CSV::AbstractLineHandler
{
public:
    // header: filled before the first line.
    LineHandler(const HeaderUnits& header, IForceAppendable& appendable, bool dotDecimal);

    bool handleLine(const QStringList& cells) override;
    QString errorText() const override { return m_lastError; }

private:
    bool refuse(const QString& error);

    const HeaderUnits& m_header;
    IForceAppendable& m_appendable;
    qint32 m_previousTime = -1;
    QString m_lastError;
};

} // namespace Ryn::Fg::CSV
