#include "app/communication/forcegauge/ForceGaugeLineHandler.h"

#include <cmath>

namespace Ryn::Communication {

namespace {

const QByteArray kUnitPrefix = QByteArrayLiteral("Munit");

} // namespace

bool ForceGaugeLineHandler::takeLine(const QByteArray& line)
{
    QByteArray text = line.trimmed();
    if (text.startsWith(kUnitPrefix)) {
        emit unitChanged(text.mid(kUnitPrefix.size()).trimmed());
        return true;
    }
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    // Some gauges put a blank between the sign and the digits.
    if (text.startsWith('-'))
        text.replace(' ', QByteArray());
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "inf" and "nan" convert, but are no force.
    if (!ok || !std::isfinite(value))
        return false;
    emit measurement(value);
    return true;
}

} // namespace Ryn::Communication

#include "moc_ForceGaugeLineHandler.cpp"
