/*
 * Saves an object as JSON through writeWholeFile() and loads a document from a file the user
 * picks. Loading checks in a fixed order: the file opened, its size, its syntax, then repeated
 * keys. The first failed check ends it without a document, and the folder is remembered only after
 * the last one. For the two errors found in the text, textPlace() turns a byte offset into the
 * line and column shown.
 */
#include "common/data/files/JsonFile.h"

#include "common/data/files/DuplicateJsonKey.h"
#include "common/data/files/FileTypes.h"
#include "common/data/files/IFileUtil.h"
#include "common/data/files/IFileUtilFactory.h"
#include "common/data/files/IJsonSerializable.h"
#include "common/data/files/WholeFile.h"
#include "common/shell/messages/IMessageBoxesJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QJsonParseError>

namespace Common::Json {

TextPlace textPlace(const QByteArray& bytes, int offset)
{
    TextPlace place;
    // Clamped so that neither loop reads outside the bytes.
    const int end = qBound(0, offset, int(bytes.size()));
    int lineStart = 0;
    for (int i = 0; i < end; ++i) {
        if (bytes.at(i) == '\n') {
            ++place.line;
            lineStart = i + 1;
        }
    }
    // Columns count characters: a UTF-8 continuation byte is no column of its own.
    for (int i = lineStart; i < end; ++i) {
        // Continuation bytes have the form 10xxxxxx: of the two bytes C3 A9 of one accented letter
        // only C3 counts, as A9 & C0 is 80.
        if ((static_cast<unsigned char>(bytes.at(i)) & 0xC0) != 0x80)
            ++place.column;
    }
    return place;
}

bool save(const IJsonSerializable& object, const IFileUtilFactory& factory, const QString& key)
{
    // The lambda runs before writeWholeFile() returns, so it can hold the object by reference.
    return writeWholeFile(
        factory, key, FileTypes::Json,
        [&object] { return QJsonDocument(object.toJson()).toJson(QJsonDocument::Indented); },
        true);
}

std::optional<QJsonDocument> readJsonFile(const IFileUtilFactory& factory,
                                          IMessageBoxesJson& messages, const QString& key,
                                          qint64 maxBytes, QString* path)
{
    const std::unique_ptr<IFileUtil> reader = factory.makeReader(key, FileTypes::Json);
    // Nothing is shown here, since FileUtil::open() reports a failed open itself and a cancelled
    // dialog needs no message. `path` is left untouched in both cases.
    if (!reader->open(true))
        return std::nullopt;
    // A file far larger than any document of its kind would hold the window
    // for seconds while it is read and parsed, only to be refused then.
    if (reader->device()->size() > maxBytes) {
        reader->close();
        if (path)
            *path = reader->path();
        // The limit is divided as a double, so 1572864 bytes show as 1.5 MiB and not as 1.
        messages.showJsonFileNotUsable(
            QDir::toNativeSeparators(reader->path()),
            QCoreApplication::translate("Common::Json",
                                        "The file is larger than %1 MiB, far larger than any "
                                        "document of its kind.")
                .arg(double(maxBytes) / (1 << 20)));
        return std::nullopt;
    }
    const QByteArray bytes = reader->device()->readAll();
    reader->close();
    // Set before parsing, so the caller can name the file even when a check below refuses it.
    if (path)
        *path = reader->path();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (document.isNull()) {
        const TextPlace place = textPlace(bytes, error.offset);
        messages.showJsonParseError(reader->path(), error.errorString(), place.line, place.column);
        return std::nullopt;
    }
    // The parser keeps one value of a key given twice; which one the file meant is unknown.
    if (const std::optional<DuplicateKey> twice = findDuplicateKey(bytes)) {
        constexpr int kMaxQuoted = 40;
        // Within this block `key` is the repeated JSON key, cut to 40 characters for the message,
        // and hides the purpose key of the same name.
        const QString key = twice->key.size() > kMaxQuoted
            ? twice->key.left(kMaxQuoted) + QStringLiteral("...")
            : twice->key;
        const TextPlace place = textPlace(bytes, twice->offset);
        messages.showJsonParseError(
            reader->path(),
            QCoreApplication::translate("Common::Json", "the key \"%1\" is given a second time")
                .arg(key),
            place.line, place.column);
        return std::nullopt;
    }
    reader->confirm();
    return document;
}

} // namespace Common::Json
