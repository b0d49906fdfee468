#pragma once

#include <QByteArray>

namespace Common::Communication {

// Receives every received line (without "\r\n") that no command took.
class ILineHandler
{
public:
    virtual ~ILineHandler() = default;

    virtual void handleLine(const QByteArray& line) = 0;
};

} // namespace Common::Communication
