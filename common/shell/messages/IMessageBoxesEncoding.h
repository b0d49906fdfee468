/*
 * Reports text that cannot be encoded, with an index into it.
 */
#pragma once

#include <QString>

namespace Common {

class IMessageBoxesEncoding
{
public:
    virtual ~IMessageBoxesEncoding() = default;
    virtual void showCannotEncode(const QString& text, int index) = 0;
};

} // namespace Common
