#pragma once

#include "common/data/csv/ILoaderCreator.h"

namespace Common::CSV {

// A loader over an open dialog for CSV files that remembers its folder per key.
class NormalLoaderCreator : public ILoaderCreator
{
public:
    std::shared_ptr<Loader> createLoader(ILineHandler& lineHandler, IHeaderHandler& headerHandler,
                                         const QString& key, bool readMetaDataFirst,
                                         const QString& separator) const override;
};

} // namespace Common::CSV
