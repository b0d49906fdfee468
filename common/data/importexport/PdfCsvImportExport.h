#pragma once

#include "common/data/csv/ICsvLoadable.h"
#include "common/data/csv/ICsvSavable.h"
#include "common/data/importexport/IPdfGenerator.h"

#include <QObject>

namespace Common {

class IDataAction;
class IDataCheck;

// The one object behind a tab's save, load and print buttons: runs the tab's
// checks first, then its loader, saver or report, and announces success.
class PdfCsvImportExport : public QObject, public ICsvLoadable, public ICsvSavable, public IPdfGenerator
{
    Q_OBJECT
public:
    // exportCheck answers true when there is nothing to export; exportAction
    // then tells the user so. loadCheck answers false when the run may not be
    // replaced.
    PdfCsvImportExport(IDataCheck& exportCheck, IDataAction& exportAction, IDataCheck& loadCheck,
                       ICsvLoadable& loader, ICsvSavable& saver, IPdfGenerator& generator);

    bool save() override;
    bool load() override;
    virtual bool generatePdf();
    bool generate() override { return generatePdf(); }

signals:
    void dataLoaded();
    // After a CSV file or a PDF report was written.
    void dataSaved();

private:
    bool nothingToExport();

    IDataCheck& m_exportCheck;
    IDataAction& m_exportAction;
    IDataCheck& m_loadCheck;
    ICsvLoadable& m_loader;
    ICsvSavable& m_saver;
    IPdfGenerator& m_generator;
};

} // namespace Common
