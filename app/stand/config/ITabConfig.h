#pragma once

class QWidget;

namespace Ryn {

// The stand configuration tab page as its controller drives it.
class ITabConfig
{
public:
    virtual ~ITabConfig() = default;
    virtual int appIndex() const = 0;
    // Silent: the controller is not told of the change.
    virtual void setAppIndex(int index, bool silent) = 0;
    virtual void addWidget(QWidget* widget) = 0;
    virtual void setUnsavedVisible(bool visible) = 0;
};

} // namespace Ryn
