#include "app/communication/stand/StandLineHandler.h"

#include "app/communication/stand/LineText.h"
#include "app/communication/stand/StandResultLineParser.h"

namespace Ryn::Communication {

namespace {
const QLatin1String kTestEnd("TEST END");
}

StandLineHandler::StandLineHandler(QObject* parent) : QObject(parent) {}

bool StandLineHandler::handleStandLine(const QByteArray& line)
{
    const QString text = Stand::latin1Text(line);
    Stand::StandResult result;
    UnitSystem us = UnitSystem::Unknown;
    if (StandResultLineParser(text, &result, &us)) {
        emit resultReceived(result, us);
        return true;
    }
    if (text.contains(kTestEnd) && text.contains(QLatin1Char(';'))) {
        // "TEST END;<result line>": the peak values of the test.
        QString peak = text;
        peak.remove(kTestEnd);
        peak.remove(peak.indexOf(QLatin1Char(';')), 1);
        Stand::StandResult peakResult;
        if (StandResultLineParser(peak, &peakResult, nullptr)) {
            emit testEndPeak(peakResult);
            return true;
        }
    }
    if (text.startsWith(kTestEnd)) {
        emit testEnd();
        return true;
    }
    return false;
}

} // namespace Ryn::Communication
