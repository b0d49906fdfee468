/*
 * Builds HTML anchors in which the given address appears twice, in the href attribute and as the
 * visible text.
 */
#include "common/data/files/Html.h"

namespace Common::Html {

QString link(const QString& address)
{
    return QStringLiteral("<a href=\"") + address + QStringLiteral("\">") + address
        + QStringLiteral("</a>");
}

QString mailLink(const QString& mailAddress)
{
    return QStringLiteral("<a href=\"mailto:") + mailAddress + QStringLiteral("\">") + mailAddress
        + QStringLiteral("</a>");
}

} // namespace Common::Html
