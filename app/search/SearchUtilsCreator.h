#pragma once

#include "common/search/ISearchUtilsCreator.h"

#include <optional>

namespace Common::Communication {
class IInterfaceFactory;
class ILogger;
} // namespace Common::Communication

namespace Ryn::Communication {

// Builds the probe of a stand or a force gauge over a fresh device object:
// presence and echo by the device's echo commands, stop sending, then the
// identification with a short reply time and no resend.
class SearchUtilsCreator : public Common::Communication::ISearchUtilsCreator
{
public:
    static constexpr int kReadInfoTimeoutMs = 300;
    static constexpr int kReadInfoRetries = 0;

    struct Timings
    {
        int readInfoTimeoutMs = kReadInfoTimeoutMs;
        int readInfoRetries = kReadInfoRetries;
        // The other steps; empty means the command engine's defaults.
        std::optional<int> replyTimeoutMs;
        std::optional<int> resends;
    };

    SearchUtilsCreator(Common::Communication::IInterfaceFactory& interfaces,
                       Common::Communication::ILogger& logger);
    SearchUtilsCreator(Common::Communication::IInterfaceFactory& interfaces,
                       Common::Communication::ILogger& logger, const Timings& timings);

    Common::Communication::AbstractSearchUtils* createSearchUtils(
        int deviceTypeId, const Common::Communication::ConnectionInfo& connection) override;

private:
    Common::Communication::IInterfaceFactory& m_interfaces;
    Common::Communication::ILogger& m_logger;
    Timings m_timings;
};

} // namespace Ryn::Communication
