#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace Common::Communication {

// Receives every received line (without "\r\n") that no command took.
class ILineHandler
{
public:
    virtual ~ILineHandler() = default;

    virtual void handleLine(const QByteArray& line) = 0;
    // An echo line while an echo written before the command on its way is
    // still awaited: the device answers in order, so it is that echo's
    // answer, not the command's.
    virtual bool isAwaitedEcho(const QByteArray& line) const
    {
        Q_UNUSED(line)
        return false;
    }
};

} // namespace Common::Communication
