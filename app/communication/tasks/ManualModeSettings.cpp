/*
 * Loads and saves the manual mode speed together with its unit, which is stored as text. The two
 * are accepted or rejected as a pair, so a stored number is never combined with a default unit.
 */
#include "app/communication/tasks/ManualModeSettings.h"

#include "app/communication/codec/StandCodec.h"
#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QSettings>

#include <cmath>

namespace Ryn::Stand {

namespace {
const QString kGroup = QStringLiteral("ManualMode");
const QString kSpeedKey = QStringLiteral("speed_val");
const QString kUnitKey = QStringLiteral("speed_unit");
} // namespace

ManualModeSettings loadManualModeSettings()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    const QVariant speed = settings.value(kSpeedKey);
    const QVariant unit = settings.value(kUnitKey);
    settings.endGroup();

    bool ok = false;
    const double value = speed.toDouble(&ok);
    // A speed is a finite, non-negative number.
    if (!ok || !std::isfinite(value) || value < 0.0)
        return ManualModeSettings{};
    const UnitSystem unitSystem = Communication::Stand::unitSystemFromUnitText(unit.toString());
    // A valid speed is given up too: 12.5 with an unknown unit loads as 300 metric.
    if (unitSystem == UnitSystem::Unknown)
        return ManualModeSettings{};
    return ManualModeSettings{value, unitSystem};
}

void saveManualModeSettings(const ManualModeSettings& manual)
{
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(kSpeedKey, manual.speed);
    settings.setValue(kUnitKey, Communication::Stand::speedUnitText(manual.unitSystem));
    settings.endGroup();
    Common::SettingsWriteCheck::written(settings);
}

} // namespace Ryn::Stand
