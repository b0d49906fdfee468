#include "common/data/files/JsonFile.h"

#include "common/data/files/FileTypes.h"
#include "common/data/files/IJsonSerializable.h"
#include "common/data/files/WholeFile.h"
#include "common/shell/messages/IMessageBoxesJson.h"

#include <QJsonParseError>

namespace Common::Json {

bool save(const IJsonSerializable& object, const IFileUtilFactory& factory, const QString& key)
{
    return writeWholeFile(
        factory, key, FileTypes::Json,
        [&object] { return QJsonDocument(object.toJson()).toJson(QJsonDocument::Indented); },
        true);
}

std::optional<QJsonDocument> readJsonFile(const IFileUtilFactory& factory,
                                          IMessageBoxesJson& messages, const QString& key)
{
    const std::optional<QByteArray> bytes = readWholeFile(factory, key, FileTypes::Json, true);
    if (!bytes)
        return std::nullopt;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (document.isNull()) {
        messages.showJsonParseError(error.errorString());
        return std::nullopt;
    }
    return document;
}

} // namespace Common::Json
