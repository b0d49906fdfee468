/*
 * Puts the user's consent before the loss of data; of the two methods only clear() goes on to call
 * the cleaner.
 */
#include "common/shell/close/AskCleaner.h"

#include "common/data/plots/IClearable.h"
#include "common/shell/close/IEmpty.h"
#include "common/shell/messages/IClearDataMessageBox.h"

namespace Common {

AskCleaner::AskCleaner(const IEmpty& empty, IClearable& cleaner, IClearDataMessageBox& question)
    : m_empty(empty), m_cleaner(cleaner), m_question(question)
{
}

bool AskCleaner::agreesToClear()
{
    // The short circuit keeps the question from appearing when there is nothing to lose.
    return m_empty.isEmpty() || m_question.askClearData();
}

bool AskCleaner::clear()
{
    if (m_empty.isEmpty())
        return true;
    if (!m_question.askClearData())
        return false;
    m_cleaner.clear();
    return true;
}

} // namespace Common
