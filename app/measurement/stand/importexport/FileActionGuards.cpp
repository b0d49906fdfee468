/*
 * Wraps the run, the message box and the question in lambdas, so each is consulted when a file
 * action asks, not at construction.
 */
#include "app/measurement/stand/importexport/FileActionGuards.h"

#include "common/shell/close/IClearQuestion.h"
#include "common/shell/close/IEmpty.h"
#include "common/shell/messages/INothingtoSaveMessageBox.h"

namespace Ryn::Stand {

// The lambdas hold references, so all three arguments must outlive this object.
FileActionGuards::FileActionGuards(const Common::IEmpty& run,
                                   Common::INothingtoSaveMessageBox& nothingToSave,
                                   Common::IClearQuestion& clearQuestion)
    : m_exportCheck([&run] { return run.isEmpty(); })
    , m_exportAction([&nothingToSave] { nothingToSave.showNothingToSave(); })
    , m_loadCheck([&clearQuestion] { return clearQuestion.agreesToClear(); })
{
}

} // namespace Ryn::Stand
