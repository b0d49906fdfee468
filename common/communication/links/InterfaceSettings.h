#pragma once

#include "common/communication/links/CInterface.h"
#include "common/communication/links/IInterfaceSettings.h"

namespace Common::Communication {

// The settings view over the link a command engine currently holds.
class InterfaceSettings : public IInterfaceSettings
{
public:
    void setInterface(CInterface* iface) { m_iface = iface; }

    bool set(int key, const QVariant& value) override;
    QVariant get(int key) override;
    QVariant available(int key) override;

private:
    CInterface::ISerialInterfaceSettings* serial() const;

    CInterface* m_iface = nullptr;
};

} // namespace Common::Communication
