/*
 * One file operation whose direction, reading or writing, is set by the wrapper and path getter
 * passed in, not by this class.
 */
#pragma once

#include "common/data/files/IFileUtil.h"

#include <QString>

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
    bool writeWhole(const QByteArray& bytes) override;
    void confirm() override;
    QString path() const override { return m_path; }

private:
    // Held by reference, so the message boxes must outlive this object.
    IMessageBoxesFileOperation& m_messages;
    std::shared_ptr<IFileWrapper> m_file;
    std::shared_ptr<IFilePathGetter> m_pathGetter;
    // Replaced by each open(); it keeps the chosen path even when the file then fails to open.
    QString m_path;
};

} // namespace Common
