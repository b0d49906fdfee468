#pragma once

#include <QVector>

namespace Common::Communication {

// The baud rates a search may try.
class ISearchBaudInfo
{
public:
    virtual ~ISearchBaudInfo() = default;

    // The rates the user selected, ascending. Safe to call from any thread.
    virtual QVector<int> selectedBaudRates() const = 0;
    // The rates tried first when selected, 9600 then 115200.
    virtual QVector<int> preferredBaudRates() const = 0;
};

} // namespace Common::Communication
