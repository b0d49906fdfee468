#pragma once

// The rows the CSV benchmarks write and read: a time in ms and four numbers
// with three decimals, as a run's export has them, and the peer script.
#include "common/data/csv/AbstractIndexLineIterator.h"
#include "common/data/files/IFilePathGetter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace Bench {

inline double cellValue(int row, int column)
{
    return column == 0 ? double(row) : (row % 1000) * 0.731 + column * 11.125;
}

constexpr int kColumns = 5;

class RunRows : public Common::CSV::AbstractIndexLineIterator
{
public:
    explicit RunRows(int count) : AbstractIndexLineIterator(count, true) {}

    QStringList line(int index) override
    {
        QStringList cells;
        cells.reserve(kColumns);
        cells << QString::number(index);
        for (int c = 1; c < kColumns; ++c)
            cells << formatNumber(cellValue(index, c), 'f', 3);
        return cells;
    }
};

class FixedPath : public Common::IFilePathGetter
{
public:
    explicit FixedPath(QString path) : m_path(std::move(path)) {}
    QString getPath() override { return m_path; }

private:
    QString m_path;
};

// Runs the Python csv peer beside this program's sources; a negative result
// when python3 or the script is missing.
inline double peerNsPerRow(const char* mode, int rows, const QString& path)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const QString script = QStringLiteral(MORVANE_BENCH_DIR "/csv_peer.py");
    if (python.isEmpty() || !QFile::exists(script))
        return -1.0;
    QProcess peer;
    peer.start(python, {script, QString::fromLatin1(mode), QString::number(rows), path});
    if (!peer.waitForFinished(600000) || peer.exitCode() != 0)
        return -1.0;
    bool ok = false;
    const double ns = peer.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ns : -1.0;
}

} // namespace Bench
