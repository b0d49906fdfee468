#pragma once

#include "common/communication/links/IInterfaceFactory.h"

namespace TestSupport {

// Serial links for serial records, with a short settling time; nothing for
// other records.
class PtyInterfaceFactory : public Common::Communication::IInterfaceFactory
{
public:
    static constexpr int kSettlingTimeMs = 20;

    Common::Communication::CInterface* createInterface(
        const Common::Communication::ConnectionInfo& connection) override;
};

} // namespace TestSupport
