#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Common::Json {

// A key that one object of a JSON text holds twice: the JSON parser keeps only
// one of its values, so the text does not say which value it means.
struct DuplicateKey
{
    QString key;
    // Byte offset of the second occurrence's opening quote.
    int offset = 0;
};

// The first key given a second time in the same object of a JSON text the
// parser has taken; escapes are decoded, so "\u0053peed" is "Speed". Reads
// any bytes without going past them; none when every object's keys differ.
std::optional<DuplicateKey> findDuplicateKey(const QByteArray& text);

} // namespace Common::Json
