#pragma once

#include "common/data/csv/CSVRWErrorHandler.h"
#include "common/data/csv/CsvSettings.h"
#include "common/data/csv/ICsvControllerDeps.h"
#include "common/data/csv/NormalLoaderCreator.h"
#include "common/data/csv/NormalSaverCreator.h"

namespace Common {

// The program's one CSV error handler, creators and settings.
class CsvControllerDeps : public ICsvControllerDeps
{
public:
    // `progress`: when the progress dialog of a long load or save shows.
    explicit CsvControllerDeps(
        AbstractMessageBoxHandler& handler,
        const FileProgressDialog::Timings& progress = FileProgressDialog::Timings());

    CSV::LoadingContext loadingContext() override;
    CSV::SavingContext savingContext() override;
    // Both contexts take the settings from here.
    CSV::ISettings& csvSettings() override;

    CSV::ILoaderErrorHandler& loaderErrorHandler();
    CSV::ISaverErrorHandler& saverErrorHandler();
    const CSV::ILoaderCreator& loaderCreator() const;
    const CSV::ISaverCreator& saverCreator() const;

private:
    CSV::CSVRWErrorHandler m_errorHandler;
    CSV::NormalLoaderCreator m_loaderCreator;
    CSV::NormalSaverCreator m_saverCreator;
    CsvSettings m_settings;
};

} // namespace Common
