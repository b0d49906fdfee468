/*
 * Collects the SD card's file names line by line between the start and stop markers, and finishes
 * on the stop marker even if no name came.
 */
#include "app/communication/forcegauge/SdFileList.h"

namespace Ryn::Communication {

SdFileList::SdFileList(QObject* parent) : Command(parent) {}

bool SdFileList::handleLine(const QByteArray& line)
{
    // Refused even inside the list, so such a line never becomes a file name.
    if (line.startsWith("MQ"))
        return false;
    if (line == "MV_LIST_START") {
        m_inList = true;
        return true;
    }
    if (line == "MV_LIST_STOP") {
        setFinished();
        return true;
    }
    if (!m_inList)
        return false;
    m_fileNames.append(line);
    return true;
}

QByteArray SdFileList::request() const
{
    return QByteArrayLiteral("SV?\r\n");
}

void SdFileList::beforeResend()
{
    m_fileNames.clear();
    m_inList = false;
}

} // namespace Ryn::Communication

#include "moc_SdFileList.cpp"
