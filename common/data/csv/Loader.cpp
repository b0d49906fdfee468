/*
 * Carries out a load in a fixed order: ask for the path, open the file, let a StreamReader pass
 * its lines to the handlers, close it, then sort out how the reading ended. The error and metadata
 * of the previous run are cleared first. Metadata is kept only after a full read with at least one
 * data row, while rows already handed over are not taken back.
 */
#include "common/data/csv/Loader.h"

#include "common/data/csv/ILineHandler.h"
#include "common/data/csv/StreamReader.h"
#include "common/data/files/IFilePathGetter.h"
#include "common/data/files/IFileProgress.h"
#include "common/data/files/IFileWrapper.h"

#include <QIODevice>

namespace Common::CSV {

Loader::Loader(std::shared_ptr<IFileWrapper> file, std::shared_ptr<IFilePathGetter> pathGetter,
               ILineHandler& lineHandler, IHeaderHandler& headerHandler, bool readMetaDataFirst,
               const QString& separator, std::shared_ptr<IFileProgress> progress)
    : m_file(std::move(file))
    , m_pathGetter(std::move(pathGetter))
    , m_lineHandler(lineHandler)
    , m_headerHandler(headerHandler)
    , m_readMetaDataFirst(readMetaDataFirst)
    , m_separator(separator)
    , m_progress(std::move(progress))
{
}

bool Loader::load()
{
    // The reset gives a later return without an error its meaning: code None together with false
    // stands for a cancel.
    m_error = LoadError();
    m_metaData.clear();

    const QString path = m_pathGetter->getPath();
    if (path.isEmpty())
        return false;

    if (!m_file->open(path, true)) {
        cannotOpen(path, m_file->errorString());
        return false;
    }
    StreamReader reader(m_file->device(), m_lineHandler, m_headerHandler, m_readMetaDataFirst,
                        m_separator, m_progress.get());
    // Progress starts only after the open, as the total comes from the device's size. It is
    // finished whether or not the read succeeded, before the outcome is looked at.
    if (m_progress)
        m_progress->start(m_file->device()->size());
    const bool read = reader.readAll();
    if (m_progress)
        m_progress->finish();
    // The reason before the close, which clears it.
    const QString readFailure = m_file->errorString();
    m_file->close();
    if (!read) {
        switch (reader.stop()) {
        case StreamReader::Stop::Refused:
            m_error.code = LoadError::LineRefused;
            m_error.filePath = path;
            // Reading stopped at the refused line, so the count of lines read is also that line's
            // number.
            m_error.lineNumber = reader.linesRead();
            m_error.line = reader.refusedLine();
            m_error.errorText = m_lineHandler.errorText();
            break;
        case StreamReader::Stop::ReadFailed:
            // A read that breaks off is reported with the same code as a failed open; only the
            // reason text differs.
            cannotOpen(path, readFailure);
            break;
        // Nothing is filled in, so the code stays None.
        case StreamReader::Stop::Cancelled:
        case StreamReader::Stop::None:
            break;
        }
        return false;
    }
    // An empty file, or one of its header and report details only, is no
    // run: loading it would only empty the run the user has.
    if (reader.dataRows() == 0) {
        m_error.code = LoadError::NoDataRows;
        m_error.filePath = path;
        return false;
    }
    m_metaData = reader.metaData();
    // The path is confirmed only here; a cancelled, refused, broken or empty load leaves it
    // unconfirmed.
    m_pathGetter->confirm();
    return true;
}

void Loader::cannotOpen(const QString& path, const QString& reason)
{
    m_error.code = LoadError::CannotOpen;
    m_error.filePath = path;
    m_error.reason = reason;
}

} // namespace Common::CSV
