#pragma once

#include "common/communication/coders/ICoder.h"

#include <QChar>
#include <QtGlobal>

#include <map>
#include <utility>
#include <vector>

namespace Common::Communication::Encoding {

// Maps bytes 128..255 through a table. Characters below 128 are always their
// ASCII byte (even if the table maps another byte to them); bytes missing from
// the table decode as Latin-1; characters missing from it encode as "?".
class SingleByteCoder : public ICoder
{
public:
    using Table = std::vector<std::pair<quint8, QChar>>;

    // A later pair overrides an earlier one with the same byte or character.
    explicit SingleByteCoder(const Table& table);

    QString decode(const QByteArray& bytes) override;
    QByteArray encode(const QString& text) override;
    CanEncodeResult canEncode(const QString& text) override;

private:
    std::map<quint8, QChar> m_decodeMap;
    std::map<QChar, quint8> m_encodeMap;
};

} // namespace Common::Communication::Encoding
