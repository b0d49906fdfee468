#pragma once

#include "app/measurement/StandRunContext.h"
#include "common/data/csv/ICsvMetaDataHandler.h"
#include "common/data/runcontext/IRunContextSetter.h"

namespace Ryn::Stand {
class ISpecialMarkable;
}

namespace Ryn::Stand::CSV {

// Restores the run context of a loaded file and marks its peak row again.
class MetaDataHandler : public Common::CSV::ICsvMetaDataHandler
{
public:
    MetaDataHandler(Common::IRunContextSetter<RunContext::RunContext>& setter,
                    ISpecialMarkable& markable);

    void handleMetaData(const QMap<QString, QString>& metaData) override;
    bool hasMetaData() const override { return true; }

private:
    Common::IRunContextSetter<RunContext::RunContext>& m_setter;
    ISpecialMarkable& m_markable;
};

} // namespace Ryn::Stand::CSV
