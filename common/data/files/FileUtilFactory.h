#pragma once

#include "common/data/files/IFileUtilFactory.h"

namespace Common {

class IMessageBoxesFileOperation;

class FileUtilFactory : public IFileUtilFactory
{
public:
    explicit FileUtilFactory(IMessageBoxesFileOperation& messages);

    // A save dialog over a writer that replaces the chosen file only on success.
    std::unique_ptr<IFileUtil> makeWriter(const QString& key, unsigned int fileType) const override;
    std::unique_ptr<IFileUtil> makeNamedWriter(const QString& key, unsigned int fileType,
                                               const QString& proposedName) const override;
    // An open dialog over a read-only file.
    std::unique_ptr<IFileUtil> makeReader(const QString& key, unsigned int fileType) const override;

private:
    IMessageBoxesFileOperation& m_messages;
};

} // namespace Common
