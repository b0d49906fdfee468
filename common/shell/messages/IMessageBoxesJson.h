#pragma once

#include <QString>

namespace Common {

class IMessageBoxesJson
{
public:
    virtual ~IMessageBoxesJson() = default;
    virtual void showJsonParseError(const QString& parserError) = 0;
};

} // namespace Common
