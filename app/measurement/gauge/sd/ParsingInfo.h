#pragma once

#include <QByteArray>

#include <optional>

namespace Ryn::Fg::Sd {

// The header values of a gauge file seen so far.
struct ParsingInfo
{
    std::optional<int> interval; // ms between samples, from "TIME"
    std::optional<int> mode;     // 0 "MANUAL", 1 any other "MODE"
    std::optional<QByteArray> unit;
};

} // namespace Ryn::Fg::Sd
