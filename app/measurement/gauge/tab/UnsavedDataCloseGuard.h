#pragma once

#include <QList>

namespace Common {
class IUnsavedChangesChecker;
}

namespace Ryn {

// Asked before the program closes: each tab's checker in the order they were
// added, stopping at the first that objects. Once every checker agreed the
// questions are not asked again, unless the close was called off (results
// recorded since are the user's to keep).
class UnsavedDataCloseGuard
{
public:
    void addChecker(Common::IUnsavedChangesChecker& checker);
    bool canClose();
    void closeCalledOff() { m_confirmed = false; }

private:
    QList<Common::IUnsavedChangesChecker*> m_checkers;
    bool m_confirmed = false;
};

} // namespace Ryn
