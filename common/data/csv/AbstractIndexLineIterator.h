#pragma once

#include "common/data/csv/ILineIterator.h"

namespace Common::CSV {

// Walks rows 0 .. lineCount - 1 of an indexed source.
class AbstractIndexLineIterator : public ILineIterator
{
public:
    AbstractIndexLineIterator(int lineCount, bool dotDecimal);

    QStringList next() override;
    bool hasNext() const override;
    void reset() override;
    int lineTotal() const override { return m_lineCount; }

    // The cells of one row.
    virtual QStringList line(int index) = 0;

    // The number as Qt formats it, with "," as decimal point in comma mode.
    QString formatNumber(double value, char format, int precision) const;

protected:
    int lineCount() const { return m_lineCount; }
    bool isDotDecimal() const { return m_dotDecimal; }

private:
    int m_lineCount;
    bool m_dotDecimal;
    int m_index = 0;
};

} // namespace Common::CSV
