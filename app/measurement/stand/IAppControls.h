#pragma once

class QComboBox;
class QSpinBox;

namespace Ryn {

// The stand view's interval and profile controls.
class IAppControls
{
public:
    virtual ~IAppControls() = default;
    virtual QComboBox* profileBox() = 0;
    virtual QSpinBox* intervalBox() = 0;
    // Shows or hides the profile label and box together.
    virtual void setProfileVisible(bool visible) = 0;
};

} // namespace Ryn
