#pragma once

#include "app/measurement/stand/IResultHandler.h"
#include "app/measurement/stand/RefusalEpisode.h"

namespace Common {
class IMessageBoxQueue;
}

namespace Ryn::Stand {

class IPeakIndex;
class IResultCalculatorGetter;
class IRunDataInsertable;

// Puts each stand result, in run time, at its place in the run; refused
// results raise their warnings, one for each episode of a problem; the peak
// row is named in the run context and keeps that name when earlier rows come
// in late.
class ArrivedResultHandler : public IResultHandler
{
public:
    ArrivedResultHandler(IResultCalculatorGetter& recalculators, IRunDataInsertable& runData,
                         IPeakIndex& peakIndex, Common::IMessageBoxQueue& queue,
                         int tellRefusalsAfterMs = RefusalEpisode::kTellAfterMs);

    void handle(const Ryn::Communication::Stand::StandResult& result, bool peak) override;
    void acquisitionSwitched() override { m_refusals.acquisitionSwitched(); }

private:
    IResultCalculatorGetter& m_recalculators;
    IRunDataInsertable& m_runData;
    IPeakIndex& m_peakIndex;
    RefusalEpisode m_refusals;
};

} // namespace Ryn::Stand
