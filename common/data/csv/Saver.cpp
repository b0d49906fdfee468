#include "common/data/csv/Saver.h"

#include "common/data/csv/ILineIterator.h"
#include "common/data/csv/StreamWriter.h"
#include "common/data/files/IFilePathGetter.h"
#include "common/data/files/IFileWrapper.h"

namespace Common::CSV {

Saver::Saver(std::shared_ptr<IFileWrapper> file, std::shared_ptr<IFilePathGetter> pathGetter)
    : m_file(std::move(file))
    , m_pathGetter(std::move(pathGetter))
{
}

void Saver::setLineIterator(ILineIterator* iterator)
{
    m_iterator = iterator;
}

void Saver::setHeader(const QStringList& header)
{
    m_header = header;
}

void Saver::setMetaData(const MetaDataList& metaData)
{
    m_metaData = metaData;
}

void Saver::setSeparator(const QString& separator)
{
    m_separator = separator;
}

void Saver::setCheckSeparator(bool check)
{
    m_checkSeparator = check;
}

bool Saver::save()
{
    m_error = None;
    if (!m_iterator) {
        m_error = NoLineIterator;
        return false;
    }
    const QString separator = effectiveSeparator(m_separator);
    if (m_checkSeparator && hasSeparatorConflict(*m_iterator, separator)) {
        m_error = SeparatorConflict;
        return false;
    }

    const QString path = m_pathGetter->getPath();
    if (path.isEmpty())
        return false;
    if (!m_file->open(path, true)) {
        m_error = CannotOpen;
        return false;
    }
    // A file that is not closed is dropped, and the old one stays.
    if (!write() || !m_file->close()) {
        m_error = WriteFailed;
        return false;
    }
    return true;
}

bool Saver::write()
{
    StreamWriter writer;
    writer.setDevice(m_file->device());
    writer.setSeparator(effectiveSeparator(m_separator));

    if (!m_metaData.isEmpty()) {
        if (!writer.writeMetaData(m_metaData) || !writer.writeEmptyLines(2))
            return false;
    }
    if (!m_header.isEmpty() && !writer.writeHeader(m_header))
        return false;
    while (m_iterator->hasNext()) {
        if (!writer.writeLine(m_iterator->next()))
            return false;
    }
    return true;
}

bool Saver::hasSeparatorConflict(ILineIterator& iterator, const QString& separator)
{
    iterator.reset();
    bool conflict = false;
    while (!conflict && iterator.hasNext()) {
        const QStringList cells = iterator.next();
        QString line = joinCells(cells, separator);
        line.remove(QLatin1Char('\r'));
        line.remove(QLatin1Char('\n'));
        QStringList parts = line.split(separator, Qt::KeepEmptyParts);
        if (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        conflict = parts != cells;
    }
    iterator.reset();
    return conflict;
}

} // namespace Common::CSV
