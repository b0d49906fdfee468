#include "common/data/csv/Saver.h"

#include "common/data/csv/ILineIterator.h"
#include "common/data/csv/StreamWriter.h"
#include "common/data/files/CheckedWriteDevice.h"
#include "common/data/files/IFilePathGetter.h"
#include "common/data/files/IFileProgress.h"
#include "common/data/files/IFileWrapper.h"

#include <QIODevice>

#include <algorithm>

namespace Common::CSV {

namespace {
// Rows between two looks at the progress, and bytes written at once: a few
// milliseconds of work each.
constexpr int kRowsPerProgressLook = 1024;
constexpr qint64 kBytesPerWrite = 1 << 20;
} // namespace

Saver::Saver(std::shared_ptr<IFileWrapper> file, std::shared_ptr<IFilePathGetter> pathGetter,
             std::shared_ptr<IFileProgress> progress)
    : m_file(std::move(file))
    , m_pathGetter(std::move(pathGetter))
    , m_progress(std::move(progress))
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
    m_path.clear();
    m_errorString.clear();
    if (!m_iterator) {
        m_error = NoLineIterator;
        return false;
    }
    // The user names the file first; then the rows are formatted and
    // checked in one pass, with the progress shown, and reach the file
    // before it replaces the old one. Nothing touches the file until every
    // row was formatted.
    m_path = m_pathGetter->getPath();
    if (m_path.isEmpty())
        return false;
    StreamWriter writer(effectiveSeparator(m_separator));
    if (m_progress)
        m_progress->start(m_iterator->lineTotal());
    const Formatted formatted = format(writer);
    if (formatted != Formatted::Done) {
        if (m_progress)
            m_progress->finish();
        m_iterator->reset();
        if (formatted == Formatted::Conflict)
            m_error = SeparatorConflict;
        return false;
    }
    if (!m_file->open(m_path, true)) {
        if (m_progress)
            m_progress->finish();
        m_error = CannotOpen;
        m_errorString = m_file->errorString();
        return false;
    }
    bool cancelled = false;
    const bool written = write(writer, cancelled);
    if (m_progress)
        m_progress->finish();
    // A file that is not closed is dropped, and the old one stays.
    if (!written) {
        // The reason before the discard, which ends the file's story.
        if (!cancelled) {
            m_error = WriteFailed;
            if (m_errorString.isEmpty())
                m_errorString = m_file->errorString();
        }
        m_file->discard();
        return false;
    }
    if (!m_file->close()) {
        m_error = WriteFailed;
        m_errorString = m_file->errorString();
        return false;
    }
    m_pathGetter->confirm();
    return true;
}

Saver::Formatted Saver::format(StreamWriter& writer)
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
    for (int row = 1; m_iterator->hasNext(); ++row) {
        if (!writer.writeLine(m_iterator->next(), m_checkSeparator))
            return Formatted::Conflict;
        if (m_progress && row % kRowsPerProgressLook == 0 && !m_progress->advance(row))
            return Formatted::Cancelled;
    }
    return Formatted::Done;
}

bool Saver::write(const StreamWriter& writer, bool& cancelled)
{
    QIODevice* device = m_file->device();
    if (!device)
        return false;
    // A full disk takes part of a block and says nothing: the checked device
    // writes the rest, whose failure names the cause.
    CheckedWriteDevice checked(*device);
    checked.open(QIODevice::WriteOnly);
    const QByteArray& bytes = writer.bytes();
    if (m_progress)
        m_progress->start(bytes.size());
    for (qint64 at = 0; at < bytes.size(); at += kBytesPerWrite) {
        const qint64 size = std::min<qint64>(kBytesPerWrite, bytes.size() - at);
        if (checked.write(bytes.constData() + at, size) != size) {
            m_errorString = checked.errorString();
            return false;
        }
        if (m_progress && !m_progress->advance(at + size)) {
            cancelled = true;
            return false;
        }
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
