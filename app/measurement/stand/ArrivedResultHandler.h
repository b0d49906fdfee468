#pragma once

#include "app/measurement/stand/IResultHandler.h"

namespace Common {
class IMessageBoxQueue;
}

namespace Ryn::Stand {

class IPeakIndex;
class IResultCalculatorGetter;
class IRunDataInsertable;

// Puts each stand result, in run time, at its place in the run; refused
// results raise their warnings; the peak row is named in the run context and
// keeps that name when earlier rows come in late.
class ArrivedResultHandler : public IResultHandler
{
public:
    ArrivedResultHandler(IResultCalculatorGetter& recalculators, IRunDataInsertable& runData,
                         IPeakIndex& peakIndex,
                         Common::IMessageBoxQueue& queue);

    void handle(const Ryn::Communication::Stand::StandResult& result, bool peak) override;

private:
    IResultCalculatorGetter& m_recalculators;
    IRunDataInsertable& m_runData;
    IPeakIndex& m_peakIndex;
    Common::IMessageBoxQueue& m_queue;
};

} // namespace Ryn::Stand
