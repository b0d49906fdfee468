#pragma once

#include "common/search/settings/ISearchSettings.h"

#include <QString>

namespace Common {

// Whether the network and the serial ports are searched, kept under
// "SearchModes"/"modes" as "Network;" and "Serial;" for the modes that are
// on. At least one mode is always on: both are when neither would be.
class SearchModeSettings : public ISearchSettings
{
public:
    bool network() const override { return m_network; }
    bool serial() const override { return m_serial; }
    void save(bool network, bool serial) override;
    void load() override;

    static QString modesText(bool network, bool serial);

private:
    bool m_network = true;
    bool m_serial = true;
};

} // namespace Common
