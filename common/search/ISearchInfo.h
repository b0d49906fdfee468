#pragma once

#include <QVector>

namespace Common::Communication {

// Which kinds of port and which parts of a search the application allows.
struct SearchFlags
{
    bool networkAllowed = false;
    bool bluetoothPorts = false;
    bool ftdiPorts = false;
    bool tibboPorts = false;
    bool otherPorts = false;
};

// The application's search filter: what is searched, in which order.
class ISearchInfo
{
public:
    virtual ~ISearchInfo() = default;

    // In trying order.
    virtual QVector<int> baudRates() const = 0;
    virtual SearchFlags searchFlags() const = 0;
    // Search device type ids, in trying order.
    virtual QVector<int> deviceTypes() const = 0;
    // The type probed behind a found network module; -1 for none.
    virtual int networkProbeType() const = 0;
    // Whether finding a device of this type ends the search of its port.
    virtual bool stopsAtFound(int type) const = 0;
    // Whether device types form a port's outer loop (else baud rates do).
    virtual bool typesOuter() const = 0;
};

} // namespace Common::Communication
