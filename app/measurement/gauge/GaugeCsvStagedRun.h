#pragma once

#include "app/measurement/FgContext.h"
#include "app/measurement/gauge/IForceAppendable.h"
#include "app/measurement/gauge/RunData.h"
#include "common/data/runcontext/IRunContextSetter.h"

#include <optional>

namespace Ryn::Fg::CSV {

// A gauge file's rows and report metadata held aside while the file is
// read, so that the run changes only once the file was read whole.
class StagedRun : public IForceAppendable,
                  public Common::IRunContextSetter<RunContext::Context>
{
public:
    void appendForce(int interval, double force) override;
    void setContext(const RunContext::Context& record) override;

    // The rows replace the run's at once, then the metadata the file held
    // replaces the run's.
    void commitTo(RunData& run, Common::IRunContextSetter<RunContext::Context>& runContext);

private:
    RunData m_rows;
    std::optional<RunContext::Context> m_context;
};

} // namespace Ryn::Fg::CSV
