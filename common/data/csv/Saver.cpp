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
    // The rows are formatted and checked in one pass, before the user is
    // asked for a path, and reach the file in one write.
    StreamWriter writer(effectiveSeparator(m_separator));
    if (!format(writer)) {
        m_iterator->reset();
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
    if (!writer.flushTo(m_file->device()) || !m_file->close()) {
        m_error = WriteFailed;
        return false;
    }
    return true;
}

bool Saver::format(StreamWriter& writer)
{
    if (!m_metaData.isEmpty()) {
        writer.writeMetaData(m_metaData);
        writer.writeEmptyLines(2);
    }
    // The header is the program's own text and is not checked.
    if (!m_header.isEmpty())
        writer.writeHeader(m_header);
    if (m_checkSeparator)
        m_iterator->reset();
    while (m_iterator->hasNext()) {
        if (!writer.writeLine(m_iterator->next(), m_checkSeparator))
            return false;
    }
    return true;
}

bool Saver::hasSeparatorConflict(ILineIterator& iterator, const QString& separator)
{
    iterator.reset();
    bool conflict = false;
    while (!conflict && iterator.hasNext())
        conflict = !cellsSplitBack(iterator.next(), separator);
    iterator.reset();
    return conflict;
}

} // namespace Common::CSV
