#pragma once

#include <QMap>
#include <QString>
#include <QTextStream>

#include <optional>

class QIODevice;

namespace Common {
class IFileProgress;
}

namespace Common::CSV {

class IHeaderHandler;
class ILineHandler;

// Reads one CSV file line by line and hands the lines to the handlers. The
// separator given is used until the first header line shows another.
class StreamReader
{
public:
    // Why reading stopped before the end of the file.
    enum class Stop { None, Refused, Cancelled, ReadFailed };

    // `progress` (when given) hears how far the reading is and may cancel it.
    StreamReader(QIODevice* device, ILineHandler& lineHandler, IHeaderHandler& headerHandler,
                 bool readMetaDataFirst, const QString& separator,
                 IFileProgress* progress = nullptr);

    // False when the line handler refused a line, the user cancelled or the
    // device failed before its end; reading stops there and stop() says why.
    bool readAll();
    Stop stop() const { return m_stop; }

    const QMap<QString, QString>& metaData() const { return m_metaData; }
    // The 1-based number of the last line read: the refused one after a failure.
    int linesRead() const { return m_linesRead; }
    // The lines with cells the line handler took: the file's rows.
    int dataRows() const { return m_dataRows; }
    QString refusedLine() const { return m_refusedLine; }

private:
    enum class BlockEnd { Continue, Consumed, Handled, Refused };

    BlockEnd readMetaDataLine(const QString& line);
    bool handleLine(const QString& line);
    QString nextLine();
    // Empty while lines come; else what readAll returns.
    std::optional<bool> endAtUnreadLine(const QString& line);
    bool keepsGoing();

    QIODevice* m_device;
    ILineHandler& m_lineHandler;
    IHeaderHandler& m_headerHandler;
    QMap<QString, QString> m_metaData;
    QString m_separator;
    bool m_readMetaDataFirst;
    QTextStream m_stream;
    int m_linesRead = 0;
    int m_dataRows = 0;
    QString m_refusedLine;
    IFileProgress* m_progress;
    Stop m_stop = Stop::None;
    bool m_headerSeen = false;
};

} // namespace Common::CSV
