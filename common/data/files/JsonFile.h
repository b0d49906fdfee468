#pragma once

#include <QJsonDocument>
#include <QString>

#include <optional>

namespace Common {
class IFileUtilFactory;
class IMessageBoxesJson;
} // namespace Common

namespace Common::Json {

class IJsonSerializable;

// Lets the user choose a JSON file for the purpose key and writes the
// object's indented UTF-8 document to it; false when cancelled or not saved.
bool save(const IJsonSerializable& object, const IFileUtilFactory& factory, const QString& key);

// A place in a text, both 1-based.
struct TextPlace
{
    int line = 1;
    int column = 1;
};

// The line and column of a byte offset (as the JSON parser reports one) in
// UTF-8 text; an offset outside the text counts as its end.
TextPlace textPlace(const QByteArray& bytes, int offset);

// Lets the user choose a JSON file and parses it. No document when the dialog
// was cancelled, the file was not opened, it is larger than maxBytes (refused
// before it is read, the file named), or the text did not parse or gives a
// key twice in one object (the error is shown with its line and column).
// `path`, when given, receives the chosen file's path, so a caller can name
// the file when its content cannot be used.
std::optional<QJsonDocument> readJsonFile(const IFileUtilFactory& factory,
                                          IMessageBoxesJson& messages, const QString& key,
                                          qint64 maxBytes, QString* path = nullptr);

} // namespace Common::Json
