#pragma once

#include <QString>

namespace Common {

class IMessageBoxesJson
{
public:
    virtual ~IMessageBoxesJson() = default;
    // line and column are 1-based.
    virtual void showJsonParseError(const QString& filePath, const QString& parserError, int line,
                                    int column) = 0;
    // A file that parsed but whose content cannot be used, and why.
    virtual void showJsonFileNotUsable(const QString& filePath, const QString& reason) = 0;
};

} // namespace Common
