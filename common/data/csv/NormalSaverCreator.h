#pragma once

#include "common/data/csv/ISaverCreator.h"

namespace Common::CSV {

// A saver over a save dialog for CSV files that remembers its folder per key.
class NormalSaverCreator : public ISaverCreator
{
public:
    std::shared_ptr<Saver> createSaver(const QString& key) const override;
};

} // namespace Common::CSV
