#pragma once

#include "app/search/DeviceFilters.h"
#include "app/search/SearchUtilsCreator.h"
#include "common/search/ISearchUtilsCreatorCreator.h"
#include "common/search/settings/BaudRateSettings.h"

namespace Ryn {

// What the application gives the shared communication core for searching:
// its filter, its baud settings and its probe factory, with the probes'
// timings.
class CommunicationDepsContext : public Common::Communication::ISearchUtilsCreatorCreator
{
public:
    CommunicationDepsContext();
    explicit CommunicationDepsContext(const Communication::SearchUtilsCreator::Timings& probeTimings);

    Common::Communication::ISearchInfo& searchInfo() { return m_filters; }
    Common::Communication::ISearchBaudInfo& searchBaudInfo() { return m_bauds; }
    Common::BaudRateSettings& baudRateSettings() { return m_bauds; }
    Common::Communication::ISearchUtilsCreatorCreator& searchUtilsCreatorCreator() { return *this; }

    Common::Communication::ISearchUtilsCreator* createSearchUtilsCreator(
        Common::Communication::ILogger& logger,
        Common::Communication::IInterfaceFactory& interfaces) override;

private:
    Common::BaudRateSettings m_bauds;
    Communication::DeviceFilters m_filters;
    Communication::SearchUtilsCreator::Timings m_probeTimings;
};

} // namespace Ryn
