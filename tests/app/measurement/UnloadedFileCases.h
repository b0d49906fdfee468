#pragma once

#include <QFile>
#include <QMap>
#include <QTest>

#include <sys/stat.h>

#include <functional>

// The ways a load of a run file ends without a file, for the tests of both
// measurement pages: the file's kind ("" cancels the file dialog), whether
// the user cancels the progress, and how the message shown begins; a message
// names the file.
inline void addUnloadedFileRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("cancelProgress");
    QTest::addColumn<QString>("message");

    QTest::newRow("file dialog cancelled") << QString() << false << QString();
    QTest::newRow("line refused") << "refused.csv" << false
                                  << "There was na error while parsing data file (line 3)";
    QTest::newRow("FIFO") << "fifo.csv" << false << "Could not open file!";
    QTest::newRow("progress cancelled") << "long.csv" << true << QString();
    // Read whole, but no row: loaded, it would leave the run empty.
    const QString noRows = QStringLiteral("Could not load file!");
    QTest::newRow("0 bytes") << "empty.csv" << false << noRows;
    QTest::newRow("header only") << "header.csv" << false << noRows;
    QTest::newRow("report details only") << "metadata.csv" << false << noRows;
    QTest::newRow("report details, header, blank lines") << "blank.csv" << false << noRows;
}

// Makes the file of a row at `path`: the header and row 0, then a row whose
// time is no number ("refused.csv") or enough rows that the progress shows
// ("long.csv"); "fifo.csv" is a FIFO without a writer. Without rows: nothing
// ("empty.csv"), the header ("header.csv"), report details ("metadata.csv"),
// or both and blank lines ("blank.csv").
inline bool makeUnloadedFile(const QString& kind, const QString& path, const QByteArray& header,
                             const std::function<QByteArray(int)>& row)
{
    if (kind.isEmpty())
        return true;
    if (kind == "fifo.csv")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    const QByteArray details = "Author;\tA. Tester\nTitle;\tNo rows\n\n";
    const QMap<QString, QByteArray> withoutRows{{"empty.csv", ""},
                                                {"header.csv", header + "\n"},
                                                {"metadata.csv", details},
                                                {"blank.csv", details + header + "\n\n\n"}};
    QByteArray bytes = withoutRows.value(kind, header + "\n" + row(0));
    if (kind == "refused.csv")
        bytes += "x" + row(1).mid(row(1).indexOf(';'));
    for (int i = 1; kind == "long.csv" && i < 100000; ++i)
        bytes += row(i);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
