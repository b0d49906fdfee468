#pragma once

#include "common/search/ISearchInfo.h"

namespace TestSupport {

// A search filter that lets the network search run and probes a force gauge
// (type 1) behind every module; serial ports as the application's filter.
class NetworkSearchInfo : public Common::Communication::ISearchInfo
{
public:
    QVector<int> baudRates() const override { return rates; }
    Common::Communication::SearchFlags searchFlags() const override
    {
        Common::Communication::SearchFlags flags;
        flags.networkAllowed = true;
        flags.bluetoothPorts = true;
        flags.ftdiPorts = true;
        flags.otherPorts = true;
        return flags;
    }
    QVector<int> deviceTypes() const override { return {1, 0}; }
    int networkProbeType() const override { return probeType; }
    bool stopsAtFound(int) const override { return true; }
    bool typesOuter() const override { return false; }

    QVector<int> rates{9600};
    int probeType = 1;
};

} // namespace TestSupport
