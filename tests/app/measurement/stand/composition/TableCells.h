#pragma once

#include "app/communication/controllers/CrossheadMotion.h"
#include "app/communication/controllers/ForceStopOverlay.h"
#include "app/communication/controllers/ManualStream.h"
#include "app/communication/controllers/PhaseTable.h"
#include "app/communication/controllers/ReleaseStop.h"
#include "app/communication/controllers/ResetOverlay.h"
#include "app/communication/controllers/StandRun.h"
#include "tests/support/PhaseTableRows.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>

// The cells (rows) of the stand controller's tables that the random sessions
// take, counted through the tables' row observer while counting() is on.
// Every row a table lists is a cell its pair walk holds as reachable, so the
// report gives per table the cells visited of those listed, and names the
// ones no session reached.
namespace TableCells {

struct Table
{
    QStringList cells;  // "from + event", in the table's order
    int rows = 0;
    QSet<int> visited;
};

inline bool& counting()
{
    static bool on = false;
    return on;
}

// The rows of a table as describe() prints them, "from + event".
inline QStringList cellsOf(const QStringList& described)
{
    QStringList cells;
    for (const QString& line : described)
        cells << line.section(QStringLiteral(" -> "), 0, 0);
    return cells;
}

// The tables by the names their owners hand to advance(), each with its cells.
inline QMap<QByteArray, Table>& tables()
{
    static QMap<QByteArray, Table> known = [] {
        QMap<QByteArray, Table> all;
        const auto add = [&all](const QByteArray& name, const QStringList& described) {
            all[name].cells = cellsOf(described);
            all[name].rows = described.size();
        };
        const auto lines = [](const QString& text) { return text.split(QLatin1Char('\n')); };
        using namespace Ryn::Stand;
        add("CrossheadMotion", lines(CrossheadMotion::describe()));
        add("ForceStopOverlay", lines(ForceStopOverlay::describe()));
        add("ManualStream", lines(ManualStream::describe()));
        add("ReleaseStop", lines(ReleaseStop::describe()));
        add("ResetOverlay", lines(ResetOverlay::describe()));
        // The run's table, then its held table, in one description.
        const QStringList run = lines(StandRun::describe());
        const int runRows = PhaseTableRows::listedPairs<StandRun>();
        add("StandRun", run.mid(0, runRows));
        add("StandRun held", run.mid(runRows));
        return all;
    }();
    return known;
}

inline void onRow(const char* machine, int row, int rows)
{
    if (!counting())
        return;
    Table& table = tables()[QByteArray(machine)];
    // A table this list does not know yet is counted by its rows alone.
    table.rows = rows;
    table.visited.insert(row);
}

inline void install()
{
    (void)tables();
    Ryn::Stand::setPhaseRowObserver(&onRow);
}

// One line a table: "ManualStream 52/71 cells; not visited: Off + StopAsked, ..."
inline QStringList report()
{
    QStringList lines;
    int visited = 0;
    int rows = 0;
    for (auto it = tables().cbegin(); it != tables().cend(); ++it) {
        const Table& table = it.value();
        QStringList missed;
        for (int row = 0; row < table.rows; ++row)
            if (!table.visited.contains(row))
                missed << table.cells.value(row, QStringLiteral("row %1").arg(row));
        visited += table.visited.size();
        rows += table.rows;
        lines << QStringLiteral("%1 %2/%3 cells%4")
                     .arg(QString::fromLatin1(it.key()))
                     .arg(table.visited.size())
                     .arg(table.rows)
                     .arg(missed.isEmpty() ? QString()
                                           : QStringLiteral("; not visited: ")
                                               + missed.join(QStringLiteral(", ")));
    }
    lines.prepend(QStringLiteral("table cells visited: %1/%2").arg(visited).arg(rows));
    return lines;
}

// The cells visited, "Table: from + event", in the tables' order; then the
// count starts again (a replay by hand names what its steps reach).
inline QStringList takeVisited()
{
    QStringList cells;
    for (auto it = tables().begin(); it != tables().end(); ++it) {
        QList<int> rows = it.value().visited.values();
        std::sort(rows.begin(), rows.end());
        for (int row : qAsConst(rows))
            cells << QString::fromLatin1(it.key()) + QStringLiteral(": ")
                    + it.value().cells.value(row, QStringLiteral("row %1").arg(row));
        it.value().visited.clear();
    }
    return cells;
}

} // namespace TableCells
