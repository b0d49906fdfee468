#pragma once

#include "common/data/csv/AbstractIndexLineIterator.h"
#include "common/data/csv/ICsvControllerDeps.h"
#include "common/data/csv/IHeaderHandler.h"
#include "common/data/csv/ILineHandler.h"
#include "common/data/csv/ISettings.h"
#include "common/data/csv/ISystemSeparators.h"
#include "common/data/files/IFilePathGetter.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QTest>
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

// The one box of a load refused at the last of `lines` (the header is line
// 1): the file's line as plain text, then the line handler's `reason`, which
// is rich text of its own.
// The box of a refused line: its number, the line, the reason, and the file.
inline void verifyRefusalBox(const QList<Common::MessageBoxRequest>& boxes, const QByteArray& lines,
                             const QString& reason, const QString& filePath)
{
    QCOMPARE(boxes.size(), 1);
    const QStringList written = QString::fromUtf8(lines).split('\n', Qt::SkipEmptyParts);
    const QString refused = written.last();
    QCOMPARE(boxes.first().text,
             QStringLiteral("There was na error while parsing data file (line %1):<br><tt>%2</tt><br>")
                     .arg(QString::number(written.size() + 1), refused.toHtmlEscaped())
                 + reason + QStringLiteral("<br><br>") + filePath.toHtmlEscaped());
    // As the user reads it: the line as written, no markup as text.
    const QString shown = RecordingMessageBoxHandler::shownText(boxes.first());
    QVERIFY2(shown.contains(refused) && !shown.contains("<br>") && !shown.contains("&lt;"),
             qPrintable(shown));
}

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

// Every explicit separator setting, as (column, decimal); the system's
// resolve to one of them.
inline QVector<QPair<QString, int>> explicitSeparatorSettings()
{
    QVector<QPair<QString, int>> settings;
    for (const QString& column : {QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\t"),
                                  QStringLiteral("|")}) {
        for (const int decimal : {int(Common::CSV::Dot), int(Common::CSV::Comma)})
            settings.append({column, decimal});
    }
    return settings;
}

// Data rows "column" and "decimal": the explicit settings a run with decimals
// can be saved with (decimal commas in comma columns are refused).
inline void addSavingSeparatorSettings()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("decimal");
    for (const auto& [column, decimal] : explicitSeparatorSettings()) {
        if (column == QLatin1String(",") && decimal == int(Common::CSV::Comma))
            continue;
        QTest::addRow("column %s, decimal %s",
                      qPrintable(column == QLatin1String("\t") ? QStringLiteral("tab") : column),
                      decimal == int(Common::CSV::Dot) ? "dot" : "comma")
            << column << decimal;
    }
}

// Saves `saved` under (column, decimal) and checks the file follows those
// settings; then loads it into a fresh Bench under every explicit setting:
// its header line tells the separators, so each load gives the saved rows.
template <typename Bench>
void verifyLoadsUnderAnySeparatorSettings(Common::ICsvControllerDeps& deps, Bench& saved,
                                          const QString& file, const QString& column, int decimal,
                                          const QList<Common::MessageBoxRequest>& boxes)
{
    deps.csvSettings().setColumnSeparator({false, column});
    deps.csvSettings().setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
    QVERIFY(saved.save(file));
    const QString mark = decimal == int(Common::CSV::Dot) ? "." : ",";
    const QString bytes = QString::fromUtf8(fileBytes(file));
    QVERIFY2(bytes.contains("#Time [ms]" + column + "Force ["), qPrintable(bytes));
    QVERIFY2(bytes.contains(column + "-1" + mark + "25" + column), qPrintable(bytes));

    for (const auto& [loadColumn, loadDecimal] : explicitSeparatorSettings()) {
        deps.csvSettings().setColumnSeparator({false, loadColumn});
        deps.csvSettings().setDecimalSeparator(Common::CSV::DecimalSeparator(loadDecimal));
        Bench loaded(deps);
        QVERIFY2(loaded.load(file), qPrintable(QStringLiteral("under \"%1\", %2: %3")
                                                   .arg(loadColumn)
                                                   .arg(loadDecimal)
                                                   .arg(boxes.value(0).text)));
        QCOMPARE(loaded.rows(), saved.rows());
    }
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
