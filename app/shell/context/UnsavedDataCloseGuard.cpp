/*
 * Polls the checkers in the order added; the first whose check() returns true blocks the close,
 * and the rest are not asked.
 */
#include "app/shell/context/UnsavedDataCloseGuard.h"

#include "common/shell/close/IUnsavedChangesChecker.h"

namespace Ryn {

void UnsavedDataCloseGuard::addChecker(Common::IUnsavedChangesChecker* checker)
{
    m_checkers.append(checker);
}

bool UnsavedDataCloseGuard::canClose()
{
    if (m_confirmed)
        return true;
    for (Common::IUnsavedChangesChecker* checker : qAsConst(m_checkers)) {
        if (checker->check())
            return false;
    }
    // Reached with no checkers too.
    m_confirmed = true;
    return true;
}

} // namespace Ryn
