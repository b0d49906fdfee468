#pragma once

#include <QByteArray>
#include <QString>

namespace Common::Communication::Encoding {

// Device bytes to text.
class IDecoder
{
public:
    virtual ~IDecoder() = default;

    virtual QString decode(const QByteArray& bytes) = 0;
};

} // namespace Common::Communication::Encoding
