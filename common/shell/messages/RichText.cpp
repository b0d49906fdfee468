/*
 * Stateless functions that join program texts and outside texts into markup. richTextMessage()
 * fills placeholders and withFileAndCause() appends paragraphs; both escape the outside texts
 * themselves, so callers hand those over raw.
 */
#include "common/shell/messages/RichText.h"

#include <QDir>
#include <QVector>

namespace Common {

namespace {

const QString kLineBreak = QStringLiteral("<br>");

QString lineFeedsToBreaks(QString text)
{
    return text.replace(QLatin1Char('\n'), kLineBreak);
}

} // namespace

QString htmlWrap(const QString& tag, const QString& content)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + content + QLatin1String("</") + tag
           + QLatin1Char('>');
}

QString htmlMonospace(const QString& content)
{
    return htmlWrap(QStringLiteral("tt"), content);
}

QString htmlLineBreaks(int count)
{
    return kLineBreak.repeated(qMax(1, count));
}

QString htmlEscaped(const QString& untrusted)
{
    // Escaping comes first, or the inserted "<br>" would be escaped too.
    return lineFeedsToBreaks(untrusted.toHtmlEscaped());
}

QString richTextMessage(const QString& programText, const QStringList& untrustedArgs)
{
    // All placeholders are filled in one pass, so a "%2" inside an argument
    // is shown as it is instead of being replaced by the next argument.
    QString result;
    const QString pattern = lineFeedsToBreaks(programText);
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('%') || i + 1 >= pattern.size() || !pattern.at(i + 1).isDigit()) {
            result.append(pattern.at(i));
            continue;
        }
        int j = i + 1;
        int number = 0;
        // The whole number is read, so "%12" means argument 12, not argument 1 followed by "2".
        // The limit stops after three digits at most, which keeps the int from overflowing.
        while (j < pattern.size() && pattern.at(j).isDigit() && number < 100)
            number = number * 10 + pattern.at(j++).digitValue();
        if (number >= 1 && number <= untrustedArgs.size()) {
            result.append(htmlEscaped(untrustedArgs.at(number - 1)));
            i = j - 1;
        } else {
            // With two arguments "%12" matches none: the "%" is copied here and the digits in the
            // next rounds.
            result.append(pattern.at(i));
        }
    }
    return result;
}

QString withFileAndCause(const QString& richMessage, const QString& filePath, const QString& cause)
{
    if (filePath.isEmpty())
        return richMessage;
    QString text = richMessage + htmlLineBreaks(2) + htmlEscaped(QDir::toNativeSeparators(filePath));
    if (!cause.isEmpty())
        text += htmlLineBreaks(2) + htmlEscaped(cause);
    return text;
}

} // namespace Common
