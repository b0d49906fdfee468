#pragma once

#include "common/shell/close/IClearQuestion.h"
#include "common/shell/close/IDataCleaner.h"

namespace Common {

class IClearable;
class IClearDataMessageBox;
class IEmpty;

// Clears data only after the user agreed; empty data is "cleared" without a
// question. agreesToClear() asks the same question and leaves the clearing
// to the caller.
class AskCleaner : public IDataCleaner, public IClearQuestion
{
public:
    AskCleaner(const IEmpty& empty, IClearable& cleaner, IClearDataMessageBox& question);

    bool clear() override;
    bool agreesToClear() override;

private:
    const IEmpty& m_empty;
    IClearable& m_cleaner;
    IClearDataMessageBox& m_question;
};

} // namespace Common
