#pragma once

#include <optional>

namespace Common::Communication {

// Asks a device layer (or a module transport) to run one request. The two
// optionals override the reply time in milliseconds and the number of resends;
// empty means the executor's defaults.
template <typename Request, typename Result>
class ICommandRequester
{
public:
    virtual ~ICommandRequester() = default;

    virtual Result requestCommand(Request request, std::optional<int> timeout,
                                  std::optional<int> retries) = 0;
};

} // namespace Common::Communication
