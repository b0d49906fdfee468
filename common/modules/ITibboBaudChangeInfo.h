#pragma once

class QHostAddress;

namespace Common::Communication {

// Which Tibbo modules may have their serial baud rate switched during a
// search, and to which rates.
class ITibboBaudChangeInfo
{
public:
    virtual ~ITibboBaudChangeInfo() = default;

    virtual bool containsAddress(const QHostAddress& address) const = 0;
    virtual bool containsBaudRate(int baud) const = 0;

    // The names the search asks by.
    bool isModuleIncluded(const QHostAddress& address) const { return containsAddress(address); }
    bool isBaudRateIncluded(int baud) const { return containsBaudRate(baud); }
};

} // namespace Common::Communication
