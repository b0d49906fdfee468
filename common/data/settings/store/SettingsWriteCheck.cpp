#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QMutex>
#include <QMutexLocker>

namespace Common {

namespace {

// QSettings may be written from any thread, so the check in force is guarded.
QMutex s_mutex;
SettingsWriteCheck* s_check = nullptr;

} // namespace

SettingsWriteCheck::SettingsWriteCheck(Failure failure)
    : m_failure(std::move(failure))
{
    QMutexLocker lock(&s_mutex);
    Q_ASSERT(!s_check);
    s_check = this;
}

SettingsWriteCheck::~SettingsWriteCheck()
{
    QMutexLocker lock(&s_mutex);
    s_check = nullptr;
}

bool SettingsWriteCheck::written(QSettings& settings)
{
    settings.sync();
    const QSettings::Status status = settings.status();
    if (status == QSettings::NoError)
        return true;
    QMutexLocker lock(&s_mutex);
    if (s_check)
        s_check->m_failure(settings.fileName(), status);
    return false;
}

} // namespace Common
