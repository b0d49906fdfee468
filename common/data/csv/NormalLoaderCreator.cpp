/*
 * Puts a Loader together from a file wrapper, a path getter and a progress dialog. Each call makes
 * new ones and the loader shares their ownership, so two loads have only the stored timings in
 * common.
 */
#include "common/data/csv/NormalLoaderCreator.h"

#include "common/data/csv/Loader.h"
#include "common/data/files/FileTypes.h"
#include "common/data/files/LocationFilePathGetter.h"
#include "common/data/files/ReadFileWrapper.h"

namespace Common::CSV {

std::shared_ptr<Loader> NormalLoaderCreator::createLoader(ILineHandler& lineHandler,
                                                          IHeaderHandler& headerHandler,
                                                          const QString& key,
                                                          bool readMetaDataFirst,
                                                          const QString& separator) const
{
    // The false asks the path getter for a file to open, where NormalSaverCreator passes true.
    // Both handlers stay the caller's and must live as long as the loader.
    return std::make_shared<Loader>(
        std::make_shared<ReadFileWrapper>(),
        std::make_shared<LocationFilePathGetter>(false, key, FileTypes::Csv), lineHandler,
        headerHandler, readMetaDataFirst, separator,
        std::make_shared<FileProgressDialog>(FileProgressDialog::Work::Load, m_progress));
}

} // namespace Common::CSV
