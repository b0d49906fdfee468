/*
 * Runs one load from the settings to the handlers. The shorter overloads fill in handlers that do
 * nothing and end in the full one, which has a loader built, runs it and passes on either its
 * error or its metadata. Rows reach the line handler while the file is being read, so it may hold
 * part of a file when the result is false.
 */
#include "common/data/csv/LoadCsv.h"

#include "common/data/csv/CsvFormat.h"
#include "common/data/csv/ICsvMetaDataHandler.h"
#include "common/data/csv/IHeaderHandler.h"
#include "common/data/csv/ILoaderCreator.h"
#include "common/data/csv/ILoaderErrorHandler.h"
#include "common/data/csv/ISettings.h"
#include "common/data/csv/Loader.h"
#include "common/data/csv/LoadingContext.h"

namespace Common::CSV {

bool loadCsv(const LoadingContext& context, ILineHandler& lineHandler,
             ICsvMetaDataHandler& metaDataHandler, IHeaderHandler& headerHandler,
             const QString& key)
{
    const QString separator = effectiveSeparator(context.settings.columnSeparator());
    const std::shared_ptr<Loader> loader = context.creator.createLoader(
        lineHandler, headerHandler, key, metaDataHandler.hasMetaData(), separator);
    // A cancelled load comes through here as well; only the code None sets it apart from a
    // failure.
    if (!loader->load()) {
        context.errorHandler.onLoadError(loader->error());
        return false;
    }
    // With no metadata found the handler is not called, so a successful load does not guarantee a
    // call.
    if (!loader->metaData().isEmpty())
        metaDataHandler.handleMetaData(loader->metaData());
    return true;
}

bool loadCsv(const LoadingContext& context, ILineHandler& lineHandler,
             ICsvMetaDataHandler& metaDataHandler, const QString& key)
{
    // Lives on the stack until the load is over, which is long enough for the loader that borrows
    // it.
    NoOpHeaderHandler header;
    return loadCsv(context, lineHandler, metaDataHandler, header, key);
}

bool loadCsv(const LoadingContext& context, ILineHandler& lineHandler, const QString& key)
{
    NoOpMdHandler noMetaData(false);
    return loadCsv(context, lineHandler, noMetaData, key);
}

} // namespace Common::CSV
