#pragma once

#include <QString>

namespace Common {

class IMessageBoxesJson
{
public:
    virtual ~IMessageBoxesJson() = default;
    virtual void showJsonParseError(const QString& parserError) = 0;
    // A file that parsed but whose content cannot be used, and why.
    virtual void showJsonFileNotUsable(const QString& filePath, const QString& reason) = 0;
};

} // namespace Common
