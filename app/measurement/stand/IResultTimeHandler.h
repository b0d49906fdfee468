#pragma once

#include <QtGlobal>

namespace Ryn::Stand {

// Turns device times into run time across pauses.
class IResultTimeHandler
{
public:
    enum Status : int { Accepted = 0, BeforeStart = 1, Off = 2, InPause = 3 };

    virtual ~IResultTimeHandler() = default;
    virtual void setEnabled(bool on) = 0;
    virtual bool process(qint32 deviceTime, qint32 interval) = 0;
    // The run time of the last accepted result.
    virtual quint32 runTime() const = 0;
    virtual int status() const = 0;
    virtual qint32 startTime() const = 0;
    virtual bool isEnabled() const = 0;
    // Forgets the run; acquisition stays as it is.
    virtual void reset() = 0;
};

} // namespace Ryn::Stand
