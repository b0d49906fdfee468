/*
 * Asks the platform for the list separator and the decimal point on every call and keeps no copy,
 * so the shared instance holds no state that could grow stale.
 */
#include "common/data/csv/SystemSeparators.h"

#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace Common::CSV {

namespace {

#ifdef Q_OS_WIN
constexpr int kListSeparatorBufferSize = 100;
#endif

} // namespace

QString SystemSeparators::listSeparator() const
{
#ifdef Q_OS_WIN
    char buffer[kListSeparatorBufferSize] = {};
    // A return of 0 means the call failed; the caller then gets an empty text.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, kListSeparatorBufferSize) == 0)
        return {};
    return QString::fromLatin1(buffer);
#else
    return decimalPoint() == QLatin1Char(',') ? QStringLiteral(";") : QStringLiteral(",");
#endif
}

QChar SystemSeparators::decimalPoint() const
{
    return QLocale::system().decimalPoint();
}

const SystemSeparators& SystemSeparators::instance()
{
    static const SystemSeparators separators;
    return separators;
}

} // namespace Common::CSV
