#pragma once

#include "common/communication/coders/ICoder.h"

class QTextCodec;

namespace Common::Communication::Encoding {

// A Qt text codec looked up by name. When Qt has no codec of that name the
// coder decodes and encodes to nothing and reports that it cannot encode.
class QtBasedCoder : public ICoder
{
public:
    explicit QtBasedCoder(const QByteArray& codecName);

    QString decode(const QByteArray& bytes) override;
    QByteArray encode(const QString& text) override;
    CanEncodeResult canEncode(const QString& text) override;

private:
    QTextCodec* m_codec = nullptr;  // owned by Qt
};

} // namespace Common::Communication::Encoding
