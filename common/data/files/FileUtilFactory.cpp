/*
 * Assembles file utilities by pairing a wrapper with the dialog that suits it: a write wrapper
 * with a save dialog, a read wrapper with an open dialog. Each call makes a new wrapper and path
 * getter; the utilities have only the message boxes in common, which must outlive them.
 */
#include "common/data/files/FileUtilFactory.h"

#include "common/data/files/FileUtil.h"
#include "common/data/files/LocationFilePathGetter.h"
#include "common/data/files/ReadFileWrapper.h"
#include "common/data/files/WriteFileWrapper.h"

namespace Common {

FileUtilFactory::FileUtilFactory(IMessageBoxesFileOperation& messages)
    : m_messages(messages)
{
}

std::unique_ptr<IFileUtil> FileUtilFactory::makeWriter(const QString& key,
                                                       unsigned int fileType) const
{
    // The true selects save mode, in which a file that does not exist yet can be named.
    return std::make_unique<FileUtil>(m_messages, std::make_shared<WriteFileWrapper>(),
                                      std::make_shared<LocationFilePathGetter>(true, key, fileType));
}

std::unique_ptr<IFileUtil> FileUtilFactory::makeNamedWriter(const QString& key,
                                                            unsigned int fileType,
                                                            const QString& proposedName) const
{
    // Differs from makeWriter() only in the name put into the dialog; an empty one is not offered.
    return std::make_unique<FileUtil>(
        m_messages, std::make_shared<WriteFileWrapper>(),
        std::make_shared<LocationFilePathGetter>(true, key, fileType, proposedName));
}

std::unique_ptr<IFileUtil> FileUtilFactory::makeReader(const QString& key,
                                                       unsigned int fileType) const
{
    // The false selects open mode, which takes existing files only.
    return std::make_unique<FileUtil>(m_messages, std::make_shared<ReadFileWrapper>(),
                                      std::make_shared<LocationFilePathGetter>(false, key, fileType));
}

} // namespace Common
