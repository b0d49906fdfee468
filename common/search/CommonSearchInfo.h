#pragma once

#include "common/search/ISearchInfo.h"

namespace Common::Communication {

class ISearchBaudInfo;

// The selected baud rates, preferred ones first, and the usual answers;
// the application says which ports and device types.
class CommonSearchInfo : public ISearchInfo
{
public:
    explicit CommonSearchInfo(const ISearchBaudInfo& bauds);

    QVector<int> baudRates() const override;
    int networkProbeType() const override { return -1; }
    bool stopsAtFound(int /*type*/) const override { return true; }
    bool typesOuter() const override { return false; }

private:
    const ISearchBaudInfo& m_bauds;
};

} // namespace Common::Communication
