#pragma once

#include "common/search/ISearchBaudInfo.h"

#include <QMutex>
#include <QVector>

namespace Common {

// The baud rates the serial search tries, kept under "SearchBaudrates"/"values"
// as ascending decimals each followed by ";". The search thread reads the
// selection while the settings dialog may save it on the GUI thread, so the
// selection is copied in and out under a lock.
class BaudRateSettings : public Communication::ISearchBaudInfo
{
public:
    static const QVector<int>& builtInOfferedBaudRates();

    QVector<int> selectedBaudRates() const override;
    QVector<int> preferredBaudRates() const override;

    // The override when one is set, else the built-in six.
    QVector<int> offeredBaudRates() const;
    void setOfferedBaudRates(const QVector<int>& rates);

    void save(const QVector<int>& rates);
    // Numbers above zero are taken; when none is, every offered rate.
    void load();

private:
    mutable QMutex m_mutex;
    QVector<int> m_offeredOverride;
    QVector<int> m_selection;
};

} // namespace Common
