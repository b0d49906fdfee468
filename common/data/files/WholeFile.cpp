/*
 * Carries out a whole read or write of one file chosen by the user, so that callers handle only
 * byte arrays. Each function gets a utility from the factory, opens it, and lets it go on return.
 */
#include "common/data/files/WholeFile.h"

#include "common/data/files/IFileUtilFactory.h"

#include <QIODevice>

namespace Common {

std::optional<QByteArray> readWholeFile(const IFileUtilFactory& factory, const QString& key,
                                        int fileType, bool text)
{
    const std::unique_ptr<IFileUtil> reader =
        factory.makeReader(key, static_cast<unsigned int>(fileType));
    if (!reader->open(text))
        return std::nullopt;
    QByteArray bytes = reader->device()->readAll();
    reader->close();
    reader->confirm();
    // An empty file gives a value with no bytes, which differs from the missing value of a
    // cancelled dialog.
    return bytes;
}

bool writeWholeFile(const IFileUtilFactory& factory, const QString& key, int fileType,
                    const std::function<QByteArray()>& producer, bool text,
                    const QString& proposedName)
{
    // Without a producer there is nothing to write: no dialog, no file touched.
    if (!producer)
        return false;
    const auto type = static_cast<unsigned int>(fileType);
    // Only a real proposal goes to makeNamedWriter(); without one the dialog starts with no name.
    const std::unique_ptr<IFileUtil> writer = proposedName.isEmpty()
        ? factory.makeWriter(key, type)
        : factory.makeNamedWriter(key, type, proposedName);
    if (!writer->open(text))
        return false;
    // No close() or confirm() is needed after this, as writeWhole() keeps the bytes and remembers
    // the folder when it succeeds.
    return writer->writeWhole(producer());
}

} // namespace Common
