/*
 * Stores the two search modes as text and reads them back. Saving and loading apply the same rule
 * for an empty choice, so the modes in memory match what the next load() yields.
 */
#include "common/search/settings/SearchModeSettings.h"

#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QSettings>
#include <QStringList>

namespace Common {

namespace {

const QString kModesGroup = QStringLiteral("SearchModes");
const QString kModesKey = QStringLiteral("modes");
const QString kNetwork = QStringLiteral("Network");
const QString kSerial = QStringLiteral("Serial");

} // namespace

QString SearchModeSettings::modesText(bool network, bool serial)
{
    QString text;
    if (network)
        text += kNetwork + QLatin1Char(';');
    if (serial)
        text += kSerial + QLatin1Char(';');
    return text;
}

void SearchModeSettings::save(bool network, bool serial)
{
    // Each mode is also switched on when the other is off and neither was asked for: false and
    // false give both, true and false give the network alone.
    m_network = network || !serial;
    m_serial = serial || !network;
    QSettings settings;
    settings.beginGroup(kModesGroup);
    // An empty choice is stored as empty text, which load() turns into both modes.
    settings.setValue(kModesKey, modesText(network, serial));
    SettingsWriteCheck::written(settings);
}

void SearchModeSettings::load()
{
    QSettings settings;
    settings.beginGroup(kModesGroup);
    const QStringList parts = settings.value(kModesKey).toString().split(QLatin1Char(';'));
    // Whole parts are compared, case included; unknown words are ignored.
    m_network = parts.contains(kNetwork);
    m_serial = parts.contains(kSerial);
    if (!m_network && !m_serial)
        m_network = m_serial = true;
}

} // namespace Common
