/*
 * Holds the gauge's report record and print flags together with the helpers that work on them in
 * place. Loading and the setup dialog reach the record through m_handler and the flags through
 * m_checked, while context() and pdfSettings() hand out copies. load() goes first, since until
 * then the record is blank and no flag is set.
 */
#pragma once

#include "app/measurement/FgContext.h"
#include "app/measurement/FgContextValue.h"
#include "app/measurement/FgDefaultValHandler.h"
#include "app/measurement/FgInfoImpl.h"
#include "app/measurement/FgPdfTranslatorInfo.h"
#include "app/measurement/FgRunContextHandler.h"
#include "common/data/runcontext/IRunContext.h"
#include "common/data/runcontext/DefaultTextsFollower.h"
#include "common/data/runcontext/TemplatedCheckedValuesHandler.h"
#include "common/shell/translation/IRetranslatable.h"

namespace Ryn {

// The report metadata of the force-gauge tab: values, print flags, the
// groups "FgRunCtxValues" and "FgRunCtxPdf" and the setup dialog.
class TfRunContext : public Common::IRunContext<Fg::RunContext::Context, Fg::RunContext::ContextValue>,
                     public Common::IRetranslatable
{
public:
    TfRunContext();
    // Not copyable: m_handler points to this object's own m_record, so a copied handler would go
    // on writing to the source's record.
    TfRunContext(const TfRunContext&) = delete;
    TfRunContext& operator=(const TfRunContext&) = delete;

    void load() override;
    void setup() override;
    void setContext(const Fg::RunContext::Context& record) override;
    Fg::RunContext::Context context() const override;
    QSet<Fg::RunContext::ContextValue> pdfSettings() const override;
    void retranslate() override;

private:
    Fg::RunContext::Context m_record;
    QSet<Fg::RunContext::ContextValue> m_printed;
    Fg::RunContext::RunContextHandler m_handler{&m_record};
    Common::RunContext::TemplatedCheckedValuesHandler<Fg::RunContext::ContextValue> m_checked{m_printed};
    Fg::RunContext::InfoImpl m_info;
    Fg::RunContext::PdfTranslatorInfo m_pdfInfo;
    Fg::RunContext::DefaultValHandler m_defaults;
    // Declared last because it is built from m_handler and m_defaults, and members are constructed
    // in the order of declaration.
    Common::RunContext::DefaultTextsFollower m_defaultTexts{m_handler, m_defaults};
};

} // namespace Ryn
