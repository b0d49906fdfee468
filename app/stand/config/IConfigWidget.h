#pragma once

class QString;
class QStringList;
class QWidget;

namespace Ryn {

// The configuration form as its controller drives it.
class IConfigWidget
{
public:
    virtual ~IConfigWidget() = default;
    // -1 when the profile box is empty.
    virtual int selectedProfile() const = 0;
    virtual void setProfileBoxEnabled(bool enabled) = 0;
    virtual bool isVisible() const = 0;
    virtual void setAppTitle(const QString& title) = 0;
    // Null removes the installed editor.
    virtual void setWorkspaceWidget(QWidget* widget) = 0;
    virtual void setDeviceWidget(QWidget* widget) = 0;
    virtual void setProfileNames(const QStringList& names) = 0;
};

} // namespace Ryn
