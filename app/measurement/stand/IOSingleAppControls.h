#pragma once

#include "common/shell/translation/IRetranslatable.h"

#include <QObject>
#include <QStringList>

namespace Ryn {

// The interval and profile controls as the execution controller sees them.
class IOSingleAppControls : public QObject, public Common::IRetranslatable
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setIntervalEnabled(bool enabled) = 0;
    virtual int interval() const = 0;
    virtual void setInterval(int interval) = 0;
    virtual void setProfileEnabled(bool enabled) = 0;
    // -1 when no profile is chosen.
    virtual int profileIndex() const = 0;
    virtual void setProfileIndex(int index) = 0;
    virtual void clearProfiles() = 0;
    virtual int profileCount() const = 0;
    virtual void setProfiles(const QStringList& names) = 0;
    virtual void setProfileVisible(bool visible) = 0;

signals:
    void profileIndexChanged(int index);
};

} // namespace Ryn
