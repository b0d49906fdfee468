/*
 * Builds a whole CSV text in one growing byte array, which the caller takes from bytes() once all
 * rows are in. The write methods append in call order, so metadata, empty lines, header and rows
 * must come in the order the file needs.
 */
#include "common/data/csv/StreamWriter.h"

#include <QIODevice>

namespace Common::CSV {

StreamWriter::StreamWriter(const QString& separator) : m_separator(separator) {}

void StreamWriter::writeMetaData(const MetaDataList& metaData)
{
    for (const auto& [name, value] : metaData) {
        appendText(name);
        appendText(kMetaDataSeparator);
        appendText(escapeMetaValue(value));
        m_bytes.append('\n');
    }
}

void StreamWriter::writeEmptyLines(int count)
{
    for (int i = 0; i < count; ++i)
        m_bytes.append('\n');
}

void StreamWriter::writeHeader(const QStringList& cells)
{
    // The mark stands directly before the first cell, with no separator between, because
    // StreamReader cuts off exactly one character before it splits the header.
    appendText(QStringView(&kHeaderMark, 1));
    appendCells(cells);
}

bool StreamWriter::writeLine(const QStringList& cells, bool checkSplit)
{
    if (checkSplit && !cellsSplitBack(cells, m_separator))
        return false;
    appendCells(cells);
    return true;
}

void StreamWriter::appendCells(const QStringList& cells)
{
    // The separator also follows the last cell: "a" and "b" with ";" give "a;b;".
    for (const QString& cell : cells) {
        appendText(cell);
        appendText(m_separator);
    }
    m_bytes.append('\n');
}

// ASCII, nearly all of a data file, is copied a character a byte; any other
// text takes the full conversion.
void StreamWriter::appendText(QStringView text)
{
    const int size = int(text.size());
    const QChar* chars = text.data();
    int ascii = 0;
    while (ascii < size && chars[ascii].unicode() < 0x80)
        ++ascii;
    // One character from 0x80 up, such as "é", sends the whole text through toUtf8; nothing was
    // appended before, so nothing is doubled.
    if (ascii == size) {
        const int at = m_bytes.size();
        m_bytes.resize(at + size);
        char* out = m_bytes.data() + at;
        for (int i = 0; i < size; ++i)
            out[i] = char(chars[i].unicode());
        return;
    }
    m_bytes.append(text.toUtf8());
}

} // namespace Common::CSV
