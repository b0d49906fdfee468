#pragma once

#include "common/communication/records/ConnectionInfo.h"

namespace Common::Communication {

class AbstractSearchUtils;

// Builds the probe that recognises one device type on one connection.
class ISearchUtilsCreator
{
public:
    virtual ~ISearchUtilsCreator() = default;

    // A new probe without parent, owned by the caller, with its own device
    // object and byte link; null for a device type the factory does not know.
    virtual AbstractSearchUtils* createSearchUtils(int deviceTypeId,
                                                   const ConnectionInfo& connection) = 0;
};

} // namespace Common::Communication
