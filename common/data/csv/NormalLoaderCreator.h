#pragma once

#include "common/data/csv/ILoaderCreator.h"
#include "common/data/files/FileProgressDialog.h"

namespace Common::CSV {

// A loader over an open dialog for CSV files that remembers its folder per
// key, showing a long read in a progress dialog with Cancel.
class NormalLoaderCreator : public ILoaderCreator
{
public:
    explicit NormalLoaderCreator(
        const FileProgressDialog::Timings& progress = FileProgressDialog::Timings())
        : m_progress(progress)
    {
    }

    std::shared_ptr<Loader> createLoader(ILineHandler& lineHandler, IHeaderHandler& headerHandler,
                                         const QString& key, bool readMetaDataFirst,
                                         const QString& separator) const override;

private:
    FileProgressDialog::Timings m_progress;
};

} // namespace Common::CSV
