/*
 * Both export functions end in saveCsv(), which sets up a saver from the context and reports a
 * failure to the error handler. exportTable() adds the metadata gathered from its source and
 * always asks for the separator check. exportLines() writes no metadata and leaves the check to
 * its caller.
 */
#include "common/data/csv/SaveCsv.h"

#include "common/data/csv/IMetaDataInfo.h"
#include "common/data/csv/ISaverCreator.h"
#include "common/data/csv/ISaverErrorHandler.h"
#include "common/data/csv/ISettings.h"
#include "common/data/csv/Saver.h"
#include "common/data/csv/SavingContext.h"

namespace Common::CSV {

bool saveCsv(const SavingContext& context, ILineIterator& iterator, const QString& key,
             const QStringList& header, const MetaDataList& metaData, bool checkSeparator)
{
    const std::shared_ptr<Saver> saver = context.creator.createSaver(key);
    // The saver gets a plain pointer, so the iterator stays the caller's and must last until
    // save() returns.
    saver->setLineIterator(&iterator);
    saver->setMetaData(metaData);
    saver->setHeader(header);
    // Passed on as the settings give it, which can be an empty text.
    saver->setSeparator(context.settings.columnSeparator());
    saver->setCheckSeparator(checkSeparator);
    if (!saver->save()) {
        // Code, path and reason are all read from the saver that failed, so it has to be kept
        // until the report is made.
        context.errorHandler.onSaveError(saver->error(), saver->path(), saver->errorString());
        return false;
    }
    return true;
}

bool exportTable(const MetaDataSource& source, const MetaData::IMetaDataInfo& info,
                 const SavingContext& context, ILineIterator& iterator, const QString& key,
                 const QStringList& header)
{
    return saveCsv(context, iterator, key, header, collectMetaData(source, info), true);
}

bool exportLines(const SavingContext& context, ILineIterator& iterator, const QString& key,
                 bool checkSeparator, const QStringList& header)
{
    return saveCsv(context, iterator, key, header, {}, checkSeparator);
}

MetaDataList collectMetaData(const MetaDataSource& source, const MetaData::IMetaDataInfo& info)
{
    MetaDataList metaData;
    // Each id gets its entry, in the order of ids(). Without a source the names are still listed,
    // with empty values.
    for (const int id : info.ids())
        metaData.append({info.name(id), source ? source(id) : QString()});
    return metaData;
}

} // namespace Common::CSV
