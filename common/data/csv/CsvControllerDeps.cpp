/*
 * Keeps one error handler, one settings object and a creator each for loaders and savers, and
 * hands them out singly or bundled as a context. Both creators get the same progress timings.
 */
#include "common/data/csv/CsvControllerDeps.h"

namespace Common {

CsvControllerDeps::CsvControllerDeps(AbstractMessageBoxHandler& handler,
                                     const FileProgressDialog::Timings& progress)
    : m_errorHandler(handler)
    , m_loaderCreator(progress)
    , m_saverCreator(progress)
{
}

CSV::LoadingContext CsvControllerDeps::loadingContext()
{
    // Put together anew on each call from the same members that the single getters return.
    return {m_loaderCreator, m_errorHandler, csvSettings()};
}

CSV::SavingContext CsvControllerDeps::savingContext()
{
    return {m_saverCreator, m_errorHandler, csvSettings()};
}

CSV::ISettings& CsvControllerDeps::csvSettings()
{
    return m_settings;
}

CSV::ILoaderErrorHandler& CsvControllerDeps::loaderErrorHandler()
{
    // The one handler serves as both the load and the save interface.
    return m_errorHandler;
}

CSV::ISaverErrorHandler& CsvControllerDeps::saverErrorHandler()
{
    return m_errorHandler;
}

const CSV::ILoaderCreator& CsvControllerDeps::loaderCreator() const
{
    return m_loaderCreator;
}

const CSV::ISaverCreator& CsvControllerDeps::saverCreator() const
{
    return m_saverCreator;
}

} // namespace Common
