#pragma once

#include "common/data/csv/CsvFormat.h"

#include <QStringList>

#include <functional>

namespace Common::CSV {

class ILineIterator;
struct SavingContext;

namespace MetaData {
class IMetaDataInfo;
}

// The text of a metadata value by its id.
using MetaDataSource = std::function<QString(int id)>;

// Lets the user choose a file for the purpose key and writes metadata, header
// and rows with the separator of the settings. With the check on, rows that
// would not read back into their cells refuse the save before any dialog.
// Failures go to the context's error handler.
bool saveCsv(const SavingContext& context, ILineIterator& iterator, const QString& key,
             const QStringList& header, const MetaDataList& metaData, bool checkSeparator);

// A run with the metadata the file kind carries, checked.
bool exportTable(const MetaDataSource& source, const MetaData::IMetaDataInfo& info,
                 const SavingContext& context, ILineIterator& iterator, const QString& key,
                 const QStringList& header);

// Header and rows without metadata.
bool exportLines(const SavingContext& context, ILineIterator& iterator, const QString& key,
                 bool checkSeparator, const QStringList& header);

// (name, text) of each id of the description, in its order.
MetaDataList collectMetaData(const MetaDataSource& source, const MetaData::IMetaDataInfo& info);

} // namespace Common::CSV
