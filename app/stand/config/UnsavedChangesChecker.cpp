/*
 * Decides whether unsaved results stand in the way of an action; true from check() means the user
 * keeps them.
 */
#include "app/stand/config/UnsavedChangesChecker.h"

#include "common/shell/messages/IMessageBoxesUnsavedResults.h"

#include <utility>

namespace Ryn {

UnsavedChangesChecker::UnsavedChangesChecker(Query first, Query second,
                                             Common::IMessageBoxesUnsavedResults& question)
    : m_first(std::move(first))
    , m_second(std::move(second))
    , m_question(question)
{
}

bool UnsavedChangesChecker::check()
{
    // An empty query is skipped and counts as false.
    if ((m_first && m_first()) || (m_second && m_second()))
        return false;
    return !m_question.askDiscardUnsavedResults();
}

} // namespace Ryn
