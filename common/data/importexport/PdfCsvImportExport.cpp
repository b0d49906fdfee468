/*
 * Puts a check in front of each of the tab's three actions and passes on the result of the object
 * that does the work. Saving and the PDF report share the export check, while loading has its own.
 * A signal goes out only after that object returned true, so listeners hear nothing of a refused
 * or failed run.
 */
#include "common/data/importexport/PdfCsvImportExport.h"

#include "common/data/importexport/IDataAction.h"
#include "common/data/importexport/IDataCheck.h"

namespace Common {

PdfCsvImportExport::PdfCsvImportExport(IDataCheck& exportCheck, IDataAction& exportAction,
                                       IDataCheck& loadCheck, ICsvLoadable& loader,
                                       ICsvSavable& saver, IPdfGenerator& generator)
    : m_exportCheck(exportCheck)
    , m_exportAction(exportAction)
    , m_loadCheck(loadCheck)
    , m_loader(loader)
    , m_saver(saver)
    , m_generator(generator)
{
}

// True tells the caller to stop; the action has run by then, so the caller only returns false.
bool PdfCsvImportExport::nothingToExport()
{
    if (!m_exportCheck.check())
        return false;
    m_exportAction.run();
    return true;
}

bool PdfCsvImportExport::save()
{
    // An empty run is not written: no dialog, no file without rows.
    if (nothingToExport())
        return false;
    const bool saved = m_saver.save();
    if (saved)
        emit dataSaved();
    return saved;
}

bool PdfCsvImportExport::load()
{
    if (!m_loadCheck.check())
        return false;
    const bool loaded = m_loader.load();
    if (loaded)
        emit dataLoaded();
    return loaded;
}

bool PdfCsvImportExport::generatePdf()
{
    if (nothingToExport())
        return false;
    const bool generated = m_generator.generate();
    if (generated)
        emit dataSaved();
    return generated;
}

} // namespace Common

#include "moc_PdfCsvImportExport.cpp"
