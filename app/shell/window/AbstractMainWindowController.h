#pragma once

#include <QObject>

namespace Ryn {

// What the main window's firmware, force-stop and homing requests reach.
class AbstractMainWindowController : public QObject
{
    Q_OBJECT
public:
    explicit AbstractMainWindowController(QObject* parent = nullptr) : QObject(parent) {}

    virtual void onFirmware() = 0;
    virtual void onForceStop() = 0;
    virtual void onGoHome() = 0;
    // The stop key, pressed in any window: the force stop while a stand is
    // connected. False when there is nothing to stop, the key then being
    // anybody's. A held key's repeats are the same press: taken, and no
    // stop of their own.
    virtual bool onStopKey(bool autoRepeat) = 0;

signals:
    void setStandButtonsEnabled(bool enabled);
};

} // namespace Ryn
