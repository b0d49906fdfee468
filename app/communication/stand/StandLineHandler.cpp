#include "app/communication/stand/StandLineHandler.h"

#include "app/communication/stand/ErrorMessages.h"
#include "app/communication/stand/StandResultLineParser.h"


#include <cstring>

namespace Ryn::Communication {

namespace {
const char kTestEnd[] = "TEST END";
}

StandLineHandler::StandLineHandler(QObject* parent) : QObject(parent) {}

bool StandLineHandler::handleStandLine(const QByteArray& line)
{
    // The stand may pad a line with NUL bytes; nothing from the first one on
    // is text.
    const char* text = line.constData();
    const void* nul = std::memchr(text, '\0', size_t(line.size()));
    const int size = nul ? int(static_cast<const char*>(nul) - text) : line.size();

    Stand::StandResult result;
    UnitSystem us = UnitSystem::Unknown;
    if (StandResultLineParser(text, size, &result, &us)) {
        emit resultReceived(result, us);
        return true;
    }
    const QByteArray bytes = QByteArray::fromRawData(text, size);
    if (bytes.contains(kTestEnd) && bytes.contains(';')) {
        // "TEST END;<result line>": the peak values of the test.
        QByteArray peak(text, size);
        peak.replace(kTestEnd, "");
        peak.remove(peak.indexOf(';'), 1);
        Stand::StandResult peakResult;
        if (StandResultLineParser(peak.constData(), peak.size(), &peakResult, nullptr)) {
            emit testEndPeak(peakResult);
            return true;
        }
    }
    if (bytes.startsWith(kTestEnd)) {
        emit testEnd();
        return true;
    }
    // A refusal is judged on the whole line, as the command engine judges
    // its status lines: a padded "E2" is no refusal to either.
    const auto type = ErrorMessages::typeFromReply(line);
    if (ErrorMessages::isError(type)) {
        emit strayRefusal(int(type));
        return true;
    }
    return false;
}

} // namespace Ryn::Communication

#include "moc_StandLineHandler.cpp"
