#pragma once

#include "common/data/csv/AbstractIndexLineIterator.h"
#include "common/data/csv/IHeaderHandler.h"
#include "common/data/csv/ILineHandler.h"
#include "common/data/csv/ISystemSeparators.h"
#include "common/data/files/IFilePathGetter.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QFile>
#include <QList>
#include <QVector>

// Rows given as cells.
class RowsIterator : public Common::CSV::AbstractIndexLineIterator
{
public:
    explicit RowsIterator(QList<QStringList> rows, bool dotDecimal = true)
        : AbstractIndexLineIterator(rows.size(), dotDecimal), m_rows(std::move(rows)) {}
    QStringList line(int index) override { return m_rows.at(index); }

private:
    QList<QStringList> m_rows;
};

// Keeps every line; refuses the data line with the given 0-based index, empty
// lines not counted (handlers skip them).
class RecordingLineHandler : public Common::CSV::ILineHandler
{
public:
    explicit RecordingLineHandler(int refuseAt = -1, QString reason = QStringLiteral("refused"))
        : m_refuseAt(refuseAt), m_reason(std::move(reason)) {}
    bool handleLine(const QStringList& cells) override
    {
        if (!cells.isEmpty() && m_rows++ == m_refuseAt)
            return false;
        lines.append(cells);
        return true;
    }
    QString errorText() const override { return m_reason; }

    QList<QStringList> lines;

private:
    int m_refuseAt;
    int m_rows = 0;
    QString m_reason;
};

class RecordingHeaderHandler : public Common::CSV::IHeaderHandler
{
public:
    void handleHeader(const QStringList& cells) override { headers.append(cells); }
    QList<QStringList> headers;
};

// Answers every dialog with one path.
class FixedPathGetter : public Common::IFilePathGetter
{
public:
    explicit FixedPathGetter(QString path) : m_path(std::move(path)) {}
    QString getPath() override { return m_path; }

private:
    QString m_path;
};

// Records the boxes instead of showing them; questions are declined.
class RecordingBoxHandler : public RecordingMessageBoxHandler
{
public:
    RecordingBoxHandler() { answer = false; }
};

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A user's locale chosen by the test.
class FakeSystemSeparators : public Common::CSV::ISystemSeparators
{
public:
    QString listSeparator() const override { return list; }
    QChar decimalPoint() const override { return point; }

    QString list = QStringLiteral(",");
    QChar point = QLatin1Char('.');
};
