#pragma once

#include "common/shell/close/IUnsavedChangesChecker.h"

namespace Common {
class IMessageBoxesUnsavedWorkspace;
class IWorkspace;
} // namespace Common

namespace Ryn {

// Asks before the edited stand program is discarded.
class UnsavedChangesCheckerN : public Common::IUnsavedChangesChecker
{
public:
    UnsavedChangesCheckerN(Common::IMessageBoxesUnsavedWorkspace& question,
                           Common::IWorkspace& workspace);

    // True when the user keeps the unsaved changes.
    bool check() override;

private:
    Common::IMessageBoxesUnsavedWorkspace& m_question;
    Common::IWorkspace& m_workspace;
};

} // namespace Ryn
