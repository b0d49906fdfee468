#pragma once

#include "common/data/values/DoubleWithAccuracy.h"
#include "common/data/csv/ILineHandler.h"

#include <optional>

namespace Common::CSV {

class AbstractLineHandler : public ILineHandler
{
public:
    explicit AbstractLineHandler(bool dotDecimal);

    // A cell as a number; in comma mode "," is the decimal point.
    std::optional<Common::Communication::DoubleWithAccuracy> parseNumber(const QString& text) const;

    // A file written with "," between its cells has "." in its numbers; with
    // any other separator comma mode reads both marks.
    void useFileSeparator(const QString& separator) override;

protected:
    bool isDotDecimal() const { return m_dotDecimal; }

private:
    bool m_dotDecimal;
};

} // namespace Common::CSV
