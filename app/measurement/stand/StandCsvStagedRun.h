#pragma once

#include "app/measurement/StandRunContext.h"
#include "app/measurement/stand/IRunDataAppendable.h"
#include "app/measurement/stand/ISpecialMarkable.h"
#include "app/measurement/stand/StandRunData.h"
#include "common/data/runcontext/IRunContextSetter.h"

#include <QVector>

#include <optional>

namespace Ryn::Stand::CSV {

// A stand file's rows, report metadata and marked rows held aside while the
// file is read, so that the run changes only once the file was read whole.
class StagedRun : public IRunDataAppendable,
                  public ISpecialMarkable,
                  public Common::IRunContextSetter<RunContext::RunContext>
{
public:
    void append(int time, const Common::Communication::DoubleWithAccuracy& force,
                const Common::Communication::DoubleWithAccuracy& position,
                const Common::Communication::DoubleWithAccuracy& distance) override;
    void markSpecial(int row) override;
    void setContext(const RunContext::RunContext& record) override;

    // The rows replace the run's at once, then the metadata and the marks
    // follow, in the order the file gave them.
    void commitTo(StandRunData& run,
                  Common::IRunContextSetter<RunContext::RunContext>& runContext);

private:
    StandRunData m_rows;
    QVector<int> m_marked;
    std::optional<RunContext::RunContext> m_context;
};

} // namespace Ryn::Stand::CSV
