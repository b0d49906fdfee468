/*
 * Owns the file exporters, the CSV loader and the TabViewContext that uses them, so one object
 * holds the whole stand view logic. Its accessors hand out narrow interfaces into that context,
 * and what they return lives only as long as the bundle.
 */
#pragma once

#include "app/measurement/stand/StandCsvExporter.h"
#include "app/measurement/stand/StandCsvLoader.h"
#include "app/measurement/stand/composition/TabViewContext.h"
#include "app/reports/StandPdfExporter.h"

namespace Common {
class ICsvControllerDeps;
}

namespace Ryn::Stand {

// What the program context owns of the stand view: its file writers and
// readers and its logic, built in that order.
class TabViewBundle
{
public:
    struct Deps
    {
        HLStandController& stand;
        Common::ICsvControllerDeps& csv;
        Common::IMessageBoxQueue& queue;
        IMessageBoxes& standMessages;
        Common::INothingtoSaveMessageBox& nothingToSave;
        Common::IClearDataMessageBox& clearData;
        Common::IMessageBoxesUnsavedResults& unsavedResults;
    };

    explicit TabViewBundle(const Deps& deps);

    void setTabView(ITabStandView* view) { m_context.setTabView(view); }
    Common::Communication::IConnectionListner& connectionListener()
    {
        return m_context.connectionListener();
    }
    IDisconnectionListener& disconnectionListener() { return m_context; }
    Common::IUnsavedChangesChecker& unsavedChangesChecker() { return m_context.unsavedChangesChecker(); }
    ITabStandViewController& tabController() { return m_context.tabController(); }
    TabViewContext& context() { return m_context; }

private:
    // The order matters: m_context receives references to these three, so it is declared last,
    // which makes it the last one built and the first one destroyed.
    CSV::Exporter m_csvExporter;
    CSV::Loader m_csvLoader;
    PdfExporter m_pdfExporter;
    TabViewContext m_context;
};

} // namespace Ryn::Stand
