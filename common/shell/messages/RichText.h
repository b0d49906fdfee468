#pragma once

#include <QString>
#include <QStringList>

// Building rich-text messages. The program's own markup ("<br>", "<tt>") is
// written as markup; every text that comes from outside the program (file
// contents, device replies, file paths, parser errors) goes through
// htmlEscaped() before it is placed into a rich-text message.
namespace Common {

// "<tag>content</tag>"; the content is not escaped.
QString htmlWrap(const QString& tag, const QString& content);
QString htmlMonospace(const QString& content);
// "<br>" count times; a count below 1 gives one.
QString htmlLineBreaks(int count);

// Text from outside the program made safe for a rich-text box: markup
// characters are escaped and line feeds become "<br>".
QString htmlEscaped(const QString& untrusted);

// A rich-text message from a program text with placeholders (%1, %2 ...,
// filled in one pass) and outside texts for them: the arguments are escaped,
// the program text's line feeds become "<br>", its own markup stays markup.
QString richTextMessage(const QString& programText, const QStringList& untrustedArgs);

// A rich-text message followed by the file it speaks of and, when given, the
// cause, each escaped and in a paragraph of its own; the message alone when
// no path is given.
QString withFileAndCause(const QString& richMessage, const QString& filePath,
                         const QString& cause = QString());

} // namespace Common
