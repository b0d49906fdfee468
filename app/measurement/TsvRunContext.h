/*
 * Holds the stand's report record and print flags together with the helpers that work on them in
 * place. Loading and the setup dialog reach the record through m_handler and the flags through
 * m_checked, while context() and pdfSettings() hand out copies. The peak index sits in the same
 * record, so it travels with context() and setContext(). load() goes first, since until then the
 * texts are blank.
 */
#pragma once

#include "app/measurement/IPeakIndex.h"
#include "app/measurement/StandDefaultValHandler.h"
#include "app/measurement/StandInfoImpl.h"
#include "app/measurement/StandPdfTranslatorInfo.h"
#include "app/measurement/StandRunContext.h"
#include "app/measurement/StandRunContextHandler.h"
#include "app/measurement/StandRunContextValue.h"
#include "common/data/runcontext/IPdfSettingsGetter.h"
#include "common/data/runcontext/IRunContextGetter.h"
#include "common/data/runcontext/IRunContextLoad.h"
#include "common/data/runcontext/IRunContextSetter.h"
#include "common/data/runcontext/IRunContextSetup.h"
#include "common/data/runcontext/DefaultTextsFollower.h"
#include "common/data/runcontext/TemplatedCheckedValuesHandler.h"
#include "common/shell/translation/IRetranslatable.h"

namespace Ryn::Stand {

// The report metadata of the stand view: values (date and time kept over a
// restart), print flags, the peak index, the groups "StandRunCtxValues" and
// "StandRunCtxPdf" and the setup dialog.
class TsvRunContext : public Common::IRunContextLoad,
                      public Common::IRunContextSetup,
                      public Common::IRunContextGetter<RunContext::RunContext>,
                      public Common::IRunContextSetter<RunContext::RunContext>,
                      public Common::IPdfSettingsGetter<RunContext::RunContextValue>,
                      public IPeakIndex,
                      public Common::IRetranslatable
{
public:
    TsvRunContext();
    // Not copyable: m_handler points to this object's own m_record, so a copied handler would go
    // on writing to the source's record.
    TsvRunContext(const TsvRunContext&) = delete;
    TsvRunContext& operator=(const TsvRunContext&) = delete;

    void load() override;
    void setup() override;
    int peakIndex() const override;
    void setPeakIndex(int index) override;
    void clearPeakIndex() override;
    void setContext(const RunContext::RunContext& record) override;
    RunContext::RunContext context() const override;
    QSet<RunContext::RunContextValue> pdfSettings() const override;
    void retranslate() override;

private:
    // Filled through m_checked; stays empty until load() or setup() has run.
    QSet<RunContext::RunContextValue> m_printed;
    RunContext::RunContext m_record;
    // Keeps a pointer to m_record, so the record is only ever assigned to, never moved elsewhere.
    RunContext::RunContextHandler m_handler{&m_record};
    Common::RunContext::TemplatedCheckedValuesHandler<RunContext::RunContextValue> m_checked{m_printed};
    // Passed to both load() and setup(), so the two agree on ids, keys and groups.
    RunContext::InfoImpl m_info;
    RunContext::PdfTranslatorInfo m_pdfInfo;
    RunContext::DefaultValHandler m_defaults;
    // Declared last because it is built from m_handler and m_defaults, and members are constructed
    // in the order of declaration.
    Common::RunContext::DefaultTextsFollower m_defaultTexts{m_handler, m_defaults};
};

} // namespace Ryn::Stand
