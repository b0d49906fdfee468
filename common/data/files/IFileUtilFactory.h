#pragma once

#include "common/data/files/IFileUtil.h"

#include <QString>

#include <memory>

namespace Common {

// Builds, per operation, the utility that picks a file for a purpose key
// (the folder remembered for the dialog) and a file type code (its filter).
class IFileUtilFactory
{
public:
    virtual ~IFileUtilFactory() = default;
    virtual std::unique_ptr<IFileUtil> makeWriter(const QString& key, unsigned int fileType) const = 0;
    // A writer whose dialog proposes a file name; a factory without a dialog
    // has no use for the name.
    virtual std::unique_ptr<IFileUtil> makeNamedWriter(const QString& key, unsigned int fileType,
                                                       const QString& proposedName) const
    {
        Q_UNUSED(proposedName)
        return makeWriter(key, fileType);
    }
    virtual std::unique_ptr<IFileUtil> makeReader(const QString& key, unsigned int fileType) const = 0;
};

} // namespace Common
