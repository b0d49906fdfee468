#include "common/communication/coders/QtBasedCoder.h"

#include <QTextCodec>

namespace Common::Communication::Encoding {

QtBasedCoder::QtBasedCoder(const QByteArray& codecName)
    : m_codec(QTextCodec::codecForName(codecName))
{
}

QString QtBasedCoder::decode(const QByteArray& bytes)
{
    // toUnicode() keeps no state between calls: a sequence split across two
    // blocks decodes to replacement characters at the split.
    return m_codec ? m_codec->toUnicode(bytes) : QString();
}

QByteArray QtBasedCoder::encode(const QString& text)
{
    return m_codec ? m_codec->fromUnicode(text) : QByteArray();
}

CanEncodeResult QtBasedCoder::canEncode(const QString& text)
{
    if (!m_codec)
        return {false, -1};
    for (int i = 0; i < text.size(); ++i) {
        if (!m_codec->canEncode(text.at(i)))
            return {false, i};
    }
    return {true, 0};
}

} // namespace Common::Communication::Encoding
