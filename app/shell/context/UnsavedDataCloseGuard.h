#pragma once

#include <QList>

namespace Common {
class IUnsavedChangesChecker;
}

namespace Ryn {

// Asks the unsaved-changes checkers, in order, before the program closes;
// once all have let the close pass, they are not asked again.
class UnsavedDataCloseGuard
{
public:
    void addChecker(Common::IUnsavedChangesChecker* checker);
    bool canClose();

private:
    bool m_confirmed = false;
    QList<Common::IUnsavedChangesChecker*> m_checkers;
};

} // namespace Ryn
