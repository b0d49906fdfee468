/*
 * Packs a file name and its ticket into one request argument and unpacks them again.
 */
#include "app/communication/forcegauge/SdReadControl.h"

#include <QVariantList>

namespace Ryn::Communication {

namespace {

bool isNumbered(const QVariant& argument)
{
    // A two-element list is the numbered form, as in ("A.TXT", 7); anything else is taken as a
    // bare name with ticket 0.
    return argument.type() == QVariant::List && argument.toList().size() == 2;
}

} // namespace

QVariant SdReadControl::argument(const QByteArray& fileName, int ticket)
{
    return QVariantList{fileName, ticket};
}

QByteArray SdReadControl::fileNameOf(const QVariant& argument)
{
    return isNumbered(argument) ? argument.toList().first().toByteArray() : argument.toByteArray();
}

int SdReadControl::ticketOf(const QVariant& argument)
{
    return isNumbered(argument) ? argument.toList().last().toInt() : 0;
}

} // namespace Ryn::Communication

#include "moc_SdReadControl.cpp"
