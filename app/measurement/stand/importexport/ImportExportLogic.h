#pragma once

#include "app/measurement/stand/StandCsvContext.h"
#include "common/data/importexport/IPdfGenerator.h"

#include <QPixmap>

#include <functional>

namespace Common {
class IClearable;
}

namespace Ryn::Stand {

class IRunDataAggregated;
class ResultHandlers;
class RunUnitSystem;

namespace Pdf {
class IExporter;
}

// The stand view's CSV save and load and its PDF report, over the run and
// the pictures of its two plots; the guards in front of them are the tab's.
// `cleaner` empties the run once a file to load was read whole.
class ImportExportLogic
{
public:
    using Picture = std::function<QPixmap()>;

    ImportExportLogic(IRunDataAggregated& run, Picture timePlot, Picture distancePlot,
                      Pdf::IExporter& pdfExporter, CSV::IExporter& csvExporter,
                      CSV::ILoader& csvLoader, ResultHandlers& recalculators,
                      RunUnitSystem& unitSystem, Common::IClearable& cleaner);

    Common::IPdfGenerator& pdfGenerator() { return m_pdfGenerator; }
    Common::ICsvLoadable& csvLoader() { return m_csv.loader(); }
    Common::ICsvSavable& csvSaver() { return m_csv.saver(); }

private:
    Pdf::IExporter& m_pdfExporter;
    Common::LambdaPdfGenerator m_pdfGenerator;
    CSV::Context m_csv;
};

} // namespace Ryn::Stand
