#pragma once

#include <QString>

namespace Common::CSV {

class ICsvMetaDataHandler;
class IHeaderHandler;
class ILineHandler;
struct LoadingContext;

// Lets the user choose a CSV file for the purpose key and loads it with the
// separator its header line shows, else with the settings' separator and
// decimal mark. Failures go to the context's error handler; the
// metadata handler hears only of a file that loaded in full.
bool loadCsv(const LoadingContext& context, ILineHandler& lineHandler,
             ICsvMetaDataHandler& metaDataHandler, IHeaderHandler& headerHandler,
             const QString& key);
// The header is ignored.
bool loadCsv(const LoadingContext& context, ILineHandler& lineHandler,
             ICsvMetaDataHandler& metaDataHandler, const QString& key);
// The header is ignored and the file has no metadata block.
bool loadCsv(const LoadingContext& context, ILineHandler& lineHandler, const QString& key);

} // namespace Common::CSV
