/*
 * Forwards each call to the member coder that m_currentId selects, looked up anew every time, so a
 * changed id takes effect with the next call.
 */
#include "common/communication/coders/MultiCoder.h"

#include "common/communication/coders/CoderTables.h"

namespace Common::Communication::Encoding {

// The map points at this object's own members and owns nothing. A copied map would still point
// into the source object, hence the deleted copy operations.
MultiCoder::MultiCoder()
    : m_utf8("utf-8")
    , m_polish(polishTable())
    , m_cyrillic(cyrillicTable())
    , m_device(deviceTable())
    , m_cp1250("cp1250")
    , m_coders{{Utf8, &m_utf8},
               {Polish, &m_polish},
               {Cyrillic, &m_cyrillic},
               {Device, &m_device},
               {Cp1250, &m_cp1250}}
{
}

ICoder* MultiCoder::current() const
{
    const auto it = m_coders.find(m_currentId);
    return it != m_coders.end() ? it->second : nullptr;
}

QString MultiCoder::decode(const QByteArray& bytes)
{
    ICoder* coder = current();
    return coder ? coder->decode(bytes) : QString();
}

QByteArray MultiCoder::encode(const QString& text)
{
    ICoder* coder = current();
    return coder ? coder->encode(text) : QByteArray();
}

CanEncodeResult MultiCoder::canEncode(const QString& text)
{
    ICoder* coder = current();
    return coder ? coder->canEncode(text) : CanEncodeResult{false, -1};
}

} // namespace Common::Communication::Encoding
