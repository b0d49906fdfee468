#pragma once

#include <QMetaType>

namespace Ryn {

// Limits of the connected stand taken from its identity reply. The defaults are
// those of the smaller stand, which is assumed until a stand reports.
struct StandInfo {
    static constexpr qint32 kDefaultModelWithoutH = 1;
    static constexpr double kDefaultTravelMm = 300.0;
    static constexpr double kDefaultTravelIn = 11.8;

    qint32 modelWithoutH = kDefaultModelWithoutH; // 1 when the model text holds no "H"
    double travelMm = kDefaultTravelMm;
    double travelIn = kDefaultTravelIn;

    bool operator==(const StandInfo& other) const;
    bool operator!=(const StandInfo& other) const { return !(*this == other); }
};

} // namespace Ryn

Q_DECLARE_METATYPE(Ryn::StandInfo)
