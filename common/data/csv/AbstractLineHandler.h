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

protected:
    bool isDotDecimal() const { return m_dotDecimal; }

private:
    bool m_dotDecimal;
};

} // namespace Common::CSV
