#include "common/search/CommonSearchInfo.h"

#include "common/search/ISearchBaudInfo.h"

namespace Common::Communication {

CommonSearchInfo::CommonSearchInfo(const ISearchBaudInfo& bauds) : m_bauds(bauds) {}

QVector<int> CommonSearchInfo::baudRates() const
{
    QVector<int> rates = m_bauds.selectedBaudRates();
    // Each selected preferred rate moves to the front, so the last one
    // preferred is tried first.
    for (int preferred : m_bauds.preferredBaudRates()) {
        if (rates.removeAll(preferred) > 0)
            rates.prepend(preferred);
    }
    return rates;
}

} // namespace Common::Communication
