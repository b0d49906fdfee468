#pragma once

#include "app/communication/codec/UnitSystem.h"

#include <QString>

#include <optional>

namespace Ryn::Stand::CSV {

// The units a stand result file's header names, empty until found.
struct Units
{
    QString time;
    QString force;
    QString distance;
    QString position;
    // Which value columns the header named.
    bool forceColumn = false;
    bool lengthColumn = false;
    // The header's columns, the empty cell after its last separator not
    // counted; 0 without a header.
    int columns = 0;

    // A header of force and no position or distance: a force gauge's file.
    bool isForceGaugeHeader() const { return forceColumn && !lengthColumn; }
    // Metric for N and mm, imperial for lbf and in, Unknown when the header
    // names none of the three; empty for any other or mixed units.
    std::optional<UnitSystem> unitSystem() const;
    // "force, position, distance", for the refusal message.
    QString valueUnitsText() const;
};

} // namespace Ryn::Stand::CSV
