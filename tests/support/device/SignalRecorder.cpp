/*
 * Formats each signal as text and appends it to a list under a mutex, from which entries() hands
 * out a copy.
 */
#include "tests/support/device/SignalRecorder.h"

namespace TestSupport {

QStringList SignalRecorder::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

void SignalRecorder::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

void SignalRecorder::add(const QString& name, const QVariantList& args)
{
    QStringList texts;
    for (const QVariant& arg : args)
        texts << arg.toString();
    QMutexLocker lock(&m_mutex);
    // "done" with arguments 1 and 2 becomes "done(1,2)", without arguments "done()".
    m_entries << name + QLatin1Char('(') + texts.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace TestSupport
