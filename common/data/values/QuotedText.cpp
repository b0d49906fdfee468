#include "common/data/values/QuotedText.h"

#include <QCoreApplication>

namespace Common {

QString shortQuote(const QString& text)
{
    if (text.size() <= kLongestQuote)
        return text;
    int cut = kLongestQuote;
    // Never half a character written as a surrogate pair.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return QCoreApplication::translate("Common::QuotedText", "%1… (%2 characters)")
        .arg(text.left(cut), QString::number(text.size()));
}

} // namespace Common
