/*
 * Puts a Saver together from new file, path and progress objects at each call, so nothing carries
 * over from one save to the next but the timings.
 */
#include "common/data/csv/NormalSaverCreator.h"

#include "common/data/csv/Saver.h"
#include "common/data/files/FileTypes.h"
#include "common/data/files/LocationFilePathGetter.h"
#include "common/data/files/WriteFileWrapper.h"

namespace Common::CSV {

std::shared_ptr<Saver> NormalSaverCreator::createSaver(const QString& key) const
{
    // The saver comes without rows, header or separator; saveCsv() sets them before it calls
    // save().
    return std::make_shared<Saver>(std::make_shared<WriteFileWrapper>(),
                                   std::make_shared<LocationFilePathGetter>(true, key, FileTypes::Csv),
                                   std::make_shared<FileProgressDialog>(FileProgressDialog::Work::Save,
                                                                        m_progress));
}

} // namespace Common::CSV
