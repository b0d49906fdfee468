/*
 * Keeps the selected baud rates in memory and in QSettings. save() and load() both leave the
 * selection in ascending order, and load() falls back to the offered rates when nothing usable is
 * stored. The getters return copies made under the mutex.
 */
#include "common/search/settings/BaudRateSettings.h"

#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QMutexLocker>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace Common {

namespace {

const QString kGroup = QStringLiteral("SearchBaudrates");
const QString kKey = QStringLiteral("values");

} // namespace

const QVector<int>& BaudRateSettings::builtInOfferedBaudRates()
{
    static const QVector<int> rates{4800, 9600, 19200, 38400, 57600, 115200};
    return rates;
}

QVector<int> BaudRateSettings::selectedBaudRates() const
{
    QMutexLocker lock(&m_mutex);
    return m_selection;
}

QVector<int> BaudRateSettings::preferredBaudRates() const
{
    return {9600, 115200};
}

QVector<int> BaudRateSettings::offeredBaudRates() const
{
    QMutexLocker lock(&m_mutex);
    // An empty override counts as none, so setting an empty list brings back the built-in rates.
    return m_offeredOverride.isEmpty() ? builtInOfferedBaudRates() : m_offeredOverride;
}

void BaudRateSettings::setOfferedBaudRates(const QVector<int>& rates)
{
    QMutexLocker lock(&m_mutex);
    m_offeredOverride = rates;
}

void BaudRateSettings::save(const QVector<int>& rates)
{
    QVector<int> sorted = rates;
    std::sort(sorted.begin(), sorted.end());
    QString text;
    // Selecting 115200 and 9600 stores "9600;115200;".
    for (int rate : sorted)
        text += QString::number(rate) + QLatin1Char(';');
    {
        // The lock covers only the assignment, so readers do not wait for the settings to be
        // written.
        QMutexLocker lock(&m_mutex);
        m_selection = sorted;
    }
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(kKey, text);
    SettingsWriteCheck::written(settings);
}

void BaudRateSettings::load()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    const QStringList parts = settings.value(kKey).toString().split(QLatin1Char(';'));
    QVector<int> selection;
    for (const QString& part : parts) {
        bool ok = false;
        // The empty part after the last ";" fails to parse and is skipped, as is other text that
        // is not a number.
        const int rate = part.toInt(&ok, 10);
        // A rate of zero or below would only make the port refuse to open.
        if (ok && rate > 0)
            selection.append(rate);
    }
    // offeredBaudRates() takes the same non-recursive mutex, so the lock below must come after
    // this call.
    if (selection.isEmpty())
        selection = offeredBaudRates();
    std::sort(selection.begin(), selection.end());
    QMutexLocker lock(&m_mutex);
    m_selection = selection;
}

} // namespace Common
