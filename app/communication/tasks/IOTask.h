#pragma once

#include <QObject>
#include <QVariant>

namespace Ryn {

// A unit of stand work run by the task queue. Every run ends with
// readyToRemove immediately followed by finished; a cancelled run emits
// neither. Tasks are members of longer-lived objects and are reused.
class IOTask : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    // Stops listening for the outcome; emits nothing.
    virtual void cancel() = 0;
    // A stop gave the task up, queued or on its way: stops listening and
    // emits finished(false, ...) with a status of kind Dropped, so that its
    // owner waits no more (no readyToRemove: the queue has let it go).
    virtual void drop();
    // A new stop was asked for while this one is on its way: what it has on
    // the wire goes out again now (the stand may not have heard it), and
    // the new one follows it. Nothing by default.
    virtual void urge() {}

    // Whether a stop drops this task; all but the stops themselves do.
    bool yieldsToStop() const { return m_yieldsToStop; }
    void setYieldsToStop(bool yields) { m_yieldsToStop = yields; }

signals:
    void readyToRemove();
    void finished(bool success, QVariant error);

private:
    bool m_yieldsToStop = true;
};

} // namespace Ryn
