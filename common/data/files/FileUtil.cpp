/*
 * Joins a path getter, a file wrapper and the message boxes into one file operation. open() has to
 * come first, as it sets the path that a later save error names. A reading caller then goes
 * through device(), close() and confirm() itself, while writeWhole() confirms on its own.
 */
#include "common/data/files/FileUtil.h"

#include "common/data/files/IFilePathGetter.h"
#include "common/data/files/IFileWrapper.h"
#include "common/shell/messages/IMessageBoxesFileOperation.h"

#include <QDir>
#include <QString>

namespace Common {

FileUtil::FileUtil(IMessageBoxesFileOperation& messages, std::shared_ptr<IFileWrapper> file,
                   std::shared_ptr<IFilePathGetter> pathGetter)
    : m_messages(messages)
    , m_file(std::move(file))
    , m_pathGetter(std::move(pathGetter))
{
}

bool FileUtil::open(bool text)
{
    const QString path = m_pathGetter->getPath();
    // Stored before the check, so a cancelled dialog also clears the path of an earlier open().
    m_path = path;
    if (path.isEmpty())
        return false;
    if (!m_file->open(path, text)) {
        m_messages.showFileOpenError(path, m_file->errorString());
        return false;
    }
    return true;
}

QIODevice* FileUtil::device()
{
    return m_file->device();
}

bool FileUtil::close()
{
    return m_file->close();
}

void FileUtil::confirm()
{
    m_pathGetter->confirm();
}

bool FileUtil::writeWhole(const QByteArray& bytes)
{
    // WriteFileWrapper commits within this call, so no close() follows.
    if (m_file->writeWhole(bytes)) {
        confirm();
        return true;
    }
    m_messages.showFileSaveError(QDir::toNativeSeparators(m_path), m_file->errorString());
    return false;
}

} // namespace Common
