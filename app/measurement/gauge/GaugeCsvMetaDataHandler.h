#pragma once

#include "app/measurement/FgContext.h"
#include "common/data/csv/ICsvMetaDataHandler.h"
#include "common/data/runcontext/IRunContextSetter.h"

namespace Ryn::Fg::CSV {

// Replaces the run's report metadata with a loaded file's: a key the file
// lacks leaves its field empty.
class MetaDataHandler : public Common::CSV::ICsvMetaDataHandler
{
public:
    explicit MetaDataHandler(Common::IRunContextSetter<RunContext::Context>& setter);

    void handleMetaData(const QMap<QString, QString>& metaData) override;
    bool hasMetaData() const override { return true; }

private:
    Common::IRunContextSetter<RunContext::Context>& m_setter;
};

} // namespace Ryn::Fg::CSV
