/*
 * Sorts reply lines by exclusion: a data reply is whatever neither the status test nor the
 * streamed test accepts.
 */
#include "app/communication/stand/StandReplyLine.h"

#include "app/communication/stand/ErrorMessages.h"
#include "app/communication/stand/StandResultLineParser.h"

namespace Ryn::Communication::Stand {

bool isStatusLine(const QByteArray& line)
{
    return line == "OK" || ErrorMessages::isError(ErrorMessages::typeFromReply(line));
}

bool isStreamedLine(const QByteArray& line)
{
    // Only this test cuts the line at its first NUL; isStatusLine sees it whole.
    const int nul = line.indexOf('\0');
    const int size = nul >= 0 ? nul : line.size();
    // Tested first because "TEST END;" plus a result line has five fields, which the parser
    // refuses.
    if (QByteArray::fromRawData(line.constData(), size).contains("TEST END"))
        return true;
    StandResult result;
    return StandResultLineParser(line.constData(), size, &result, nullptr);
}

bool isDataReply(const QByteArray& line)
{
    return !isStatusLine(line) && !isStreamedLine(line);
}

} // namespace Ryn::Communication::Stand
