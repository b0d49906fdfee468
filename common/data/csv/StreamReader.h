#pragma once

#include <QMap>
#include <QString>
#include <QTextStream>

class QIODevice;

namespace Common::CSV {

class IHeaderHandler;
class ILineHandler;

// Reads one CSV file line by line and hands the lines to the handlers. The
// separator given is used until the first header line shows another.
class StreamReader
{
public:
    StreamReader(QIODevice* device, ILineHandler& lineHandler, IHeaderHandler& headerHandler,
                 bool readMetaDataFirst, const QString& separator);

    // False when the line handler refused a line; reading stops there.
    bool readAll();

    const QMap<QString, QString>& metaData() const { return m_metaData; }
    // The 1-based number of the last line read: the refused one after a failure.
    int linesRead() const { return m_linesRead; }
    QString refusedLine() const { return m_refusedLine; }

private:
    enum class BlockEnd { Continue, Consumed, Handled, Refused };

    BlockEnd readMetaDataLine(const QString& line);
    bool handleLine(const QString& line);
    QString nextLine();

    QIODevice* m_device;
    ILineHandler& m_lineHandler;
    IHeaderHandler& m_headerHandler;
    QMap<QString, QString> m_metaData;
    QString m_separator;
    bool m_readMetaDataFirst;
    QTextStream m_stream;
    int m_linesRead = 0;
    QString m_refusedLine;
    bool m_headerSeen = false;
};

} // namespace Common::CSV
