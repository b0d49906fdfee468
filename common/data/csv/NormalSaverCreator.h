#pragma once

#include "common/data/csv/ISaverCreator.h"
#include "common/data/files/FileProgressDialog.h"

namespace Common::CSV {

// A saver over a save dialog for CSV files that remembers its folder per key,
// showing a long save in a progress dialog with Cancel.
class NormalSaverCreator : public ISaverCreator
{
public:
    explicit NormalSaverCreator(
        const FileProgressDialog::Timings& progress = FileProgressDialog::Timings())
        : m_progress(progress)
    {
    }

    std::shared_ptr<Saver> createSaver(const QString& key) const override;

private:
    FileProgressDialog::Timings m_progress;
};

} // namespace Common::CSV
