/*
 * Turns a numeric key into a translated column word; tr() runs at each call, so the language of
 * that moment applies.
 */
#include "app/reports/PdfTrProvider.h"

namespace Ryn {

PdfTrProvider::PdfTrProvider()
    : QObject(nullptr)
{
}

QString PdfTrProvider::text(int key) const
{
    switch (key) {
    case 0: return tr("Time");
    case 1: return tr("Distance");
    case 2: return tr("Position");
    case 3: return tr("Force");
    default: return QString();
    }
}

} // namespace Ryn

#include "moc_PdfTrProvider.cpp"
