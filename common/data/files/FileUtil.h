#pragma once

#include "common/data/files/IFileUtil.h"

#include <memory>

namespace Common {

class IFilePathGetter;
class IFileWrapper;
class IMessageBoxesFileOperation;

class FileUtil : public IFileUtil
{
public:
    FileUtil(IMessageBoxesFileOperation& messages, std::shared_ptr<IFileWrapper> file,
             std::shared_ptr<IFilePathGetter> pathGetter);

    bool open(bool text) override;
    QIODevice* device() override;
    bool close() override;

private:
    IMessageBoxesFileOperation& m_messages;
    std::shared_ptr<IFileWrapper> m_file;
    std::shared_ptr<IFilePathGetter> m_pathGetter;
};

} // namespace Common
