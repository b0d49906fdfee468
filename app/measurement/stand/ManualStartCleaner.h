#pragma once

#include "common/shell/close/IDataCleaner.h"

namespace Ryn::Stand {

class ResultHandlers;

// Asked at every manual Start, so that one run is one recording: a run that
// holds only this recording's rows (or none) goes on without a question;
// rows another made (a program run, a file, a recording the program choice
// ended) are cleared first, once the user agrees.
class ManualStartCleaner : public Common::IDataCleaner
{
public:
    ManualStartCleaner(ResultHandlers& recalculators, Common::IDataCleaner& askCleaner);

    bool clear() override;

private:
    ResultHandlers& m_recalculators;
    Common::IDataCleaner& m_askCleaner;
};

} // namespace Ryn::Stand
