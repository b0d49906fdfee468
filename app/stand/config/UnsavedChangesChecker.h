#pragma once

#include "common/shell/close/IUnsavedChangesChecker.h"

#include <functional>

namespace Common {
class IMessageBoxesUnsavedResults;
}

namespace Ryn {

// Asks before a tab's unsaved results are discarded; nothing is asked when
// either state query already says there is nothing to lose.
class UnsavedChangesChecker : public Common::IUnsavedChangesChecker
{
public:
    using Query = std::function<bool()>;

    UnsavedChangesChecker(Query first, Query second,
                          Common::IMessageBoxesUnsavedResults& question);

    bool check() override;

private:
    Query m_first;
    Query m_second;
    Common::IMessageBoxesUnsavedResults& m_question;
};

} // namespace Ryn
