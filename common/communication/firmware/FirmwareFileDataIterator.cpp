/*
 * Walks a list of lines with a cursor that starts on the first line, so a reader takes
 * currentLine() before calling next().
 */
#include "common/communication/firmware/FirmwareFileDataIterator.h"

namespace Common::Communication {

bool FirmwareFileDataIterator::isEmpty() const
{
    return m_lines.isEmpty();
}

QByteArray FirmwareFileDataIterator::currentLine() const
{
    if (m_cursor < 0 || m_cursor >= m_lines.size())
        return {};
    return m_lines.at(m_cursor);
}

int FirmwareFileDataIterator::currentIndex() const
{
    return m_cursor;
}

bool FirmwareFileDataIterator::next()
{
    // At the last line the cursor stays put: with three lines it stops at index 2.
    if (m_cursor + 1 >= m_lines.size())
        return false;
    ++m_cursor;
    return true;
}

int FirmwareFileDataIterator::count() const
{
    return m_lines.size();
}

void FirmwareFileDataIterator::appendLine(const QByteArray& line)
{
    m_lines.append(line);
}

} // namespace Common::Communication
