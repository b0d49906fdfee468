#pragma once

#include "common/communication/links/CInterface.h"

namespace Common::Communication {

// The state shared by the serial and TCP links.
class CInterfaceCommon : public CInterface
{
    Q_OBJECT
public:
    explicit CInterfaceCommon(QObject* parent = nullptr);

    InterfaceState state() const { return m_state; }
    // Emits stateChanged only when the state really changes.
    void setState(InterfaceState state);

private:
    InterfaceState m_state = InterfaceClosed;
};

} // namespace Common::Communication
