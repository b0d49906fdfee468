#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace Common {

class IFileUtilFactory;

// Lets the user choose a file for the purpose key and reads it whole; no
// value when the dialog was cancelled or the file could not be opened.
std::optional<QByteArray> readWholeFile(const IFileUtilFactory& factory, const QString& key,
                                        int fileType, bool text);

// Lets the user choose a file and replaces it with the producer's bytes. The
// producer runs only after the file opened. False when cancelled, not opened,
// not written in full, or without a producer; the old file then stays as it was.
// A file not opened or not written is reported to the user by the factory's
// file utility.
// A proposed name is offered by the dialog.
bool writeWholeFile(const IFileUtilFactory& factory, const QString& key, int fileType,
                    const std::function<QByteArray()>& producer, bool text,
                    const QString& proposedName = QString());

} // namespace Common
