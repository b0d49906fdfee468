#pragma once

namespace Ryn {

// Which device is connected: 0 a force gauge, 1 a stand, 2 none. Not the
// search's device-type id, where 0 is the stand.
class ConnectedDeviceType
{
public:
    enum Type { ForceGauge = 0, Stand = 1, None = 2 };

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

private:
    int m_type = None;
};

} // namespace Ryn
