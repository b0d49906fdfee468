#pragma once

#include <QObject>

namespace Ryn {

class ITabConfig;

// Shows the configuration tab's unsaved-changes marker while the workspace
// flag is set.
class TsvUnsavedSignalHandler : public QObject
{
    Q_OBJECT
public:
    explicit TsvUnsavedSignalHandler(QObject* parent = nullptr);

    void setTarget(ITabConfig* target) { m_target = target; }

public slots:
    void onWorkspaceValueChange(bool value);

private:
    ITabConfig* m_target = nullptr;
};

} // namespace Ryn
