#pragma once

#include "common/search/discovery/INetworkInterfaceLister.h"

namespace Common::Communication {

// Lists the interfaces the operating system reports.
class SystemNetworkInterfaceLister : public INetworkInterfaceLister
{
public:
    QList<Interface> interfaces() const override;
};

} // namespace Common::Communication
