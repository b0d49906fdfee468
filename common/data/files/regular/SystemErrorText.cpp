/*
 * Gives errno failures the program's own translated wording, from one table that both entry points
 * search. One search starts from the number. The other starts from a text already worded by Qt and
 * recognises it by producing Qt's text for each entry in turn. An error outside the table keeps
 * the text Qt gives it.
 */
#include "common/data/files/regular/SystemErrorText.h"

#include <QCoreApplication>

#include <cerrno>
#include <iterator>

namespace Common {

namespace {

struct KnownError
{
    int number;
    // The untranslated source text: QT_TRANSLATE_NOOP only marks it for extraction. The lookup
    // happens at each call, so a change of language takes effect.
    const char* text;
};

// The failures a user meets in opening, reading and writing a file.
const KnownError kKnownErrors[] = {
    {ENOENT, QT_TRANSLATE_NOOP("Common::SystemError", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("Common::SystemError", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("Common::SystemError", "Operation not permitted")},
    {ENOSPC, QT_TRANSLATE_NOOP("Common::SystemError", "No space left on device")},
    {EMFILE, QT_TRANSLATE_NOOP("Common::SystemError", "Too many open files")},
    {ENFILE, QT_TRANSLATE_NOOP("Common::SystemError", "Too many open files in system")},
    {EISDIR, QT_TRANSLATE_NOOP("Common::SystemError", "Is a directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Common::SystemError", "Not a directory")},
    {EROFS, QT_TRANSLATE_NOOP("Common::SystemError", "Read-only file system")},
    {EIO, QT_TRANSLATE_NOOP("Common::SystemError", "Input/output error")},
    {EFBIG, QT_TRANSLATE_NOOP("Common::SystemError", "File too large")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Common::SystemError", "File name too long")},
    {EBUSY, QT_TRANSLATE_NOOP("Common::SystemError", "Device or resource busy")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("Common::SystemError", "Disk quota exceeded")},
#endif
};

// The context must be the one used in the table, or no translation is found and the English source
// text comes back.
QString translated(const KnownError& error)
{
    return QCoreApplication::translate("Common::SystemError", error.text);
}

} // namespace

QString translatedSystemError(const QString& systemText)
{
    for (const KnownError& error : kKnownErrors) {
        // Only an exact match counts, so a text with a path added to it is returned unchanged.
        if (systemText == qt_error_string(error.number))
            return translated(error);
    }
    return systemText;
}

QString systemErrorText(int errorNumber)
{
    for (const KnownError& error : kKnownErrors) {
        if (error.number == errorNumber)
            return translated(error);
    }
    return qt_error_string(errorNumber);
}

} // namespace Common
