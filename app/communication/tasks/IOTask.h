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

signals:
    void readyToRemove();
    void finished(bool success, QVariant error);
};

} // namespace Ryn
