#pragma once

#include <QByteArray>
#include <QString>

namespace Common::Communication::Encoding {

// Whether a text can be encoded; if not, the index (in UTF-16 code units) of
// the first character that cannot be, or -1 when there is no coder at all.
struct CanEncodeResult
{
    bool ok = true;
    int firstBadIndex = 0;
};

// Text to device bytes.
class IEncoder
{
public:
    virtual ~IEncoder() = default;

    virtual QByteArray encode(const QString& text) = 0;
    virtual CanEncodeResult canEncode(const QString& text) = 0;
};

} // namespace Common::Communication::Encoding
