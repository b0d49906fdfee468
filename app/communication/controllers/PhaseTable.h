#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <optional>

namespace Ryn::Stand {

// A small machine's transitions as one list of rows: (phase, event) ->
// (actions, next phase). The row's actions are bits the machine's owner
// carries out; a pair the list does not hold is refused and logged, never
// guessed. Names come from the machine's own toString() overloads.
template <typename Phase, typename Event>
struct PhaseRow
{
    Phase from;
    Event event;
    quint32 actions;
    Phase to;
};

// Learns of every row a machine takes: the machine's name as its owner hands
// it to advance(), the row's place in its table and the table's rows. The
// program installs none; the random stand sessions count the cells they
// visit with one.
using PhaseRowObserver = void (*)(const char* machine, int row, int rows);
void setPhaseRowObserver(PhaseRowObserver observer);
PhaseRowObserver phaseRowObserver();

// A row's outcome: the actions to carry out and the phase it leads to.
template <typename Phase>
struct PhaseStep
{
    quint32 actions = 0;
    Phase to{};
};

template <typename Phase, typename Event, std::size_t N>
class PhaseTable
{
public:
    using Row = PhaseRow<Phase, Event>;
    using Step = PhaseStep<Phase>;

    constexpr explicit PhaseTable(const PhaseRow<Phase, Event> (&rows)[N]) : m_rows{}
    {
        for (std::size_t i = 0; i < N; ++i)
            m_rows[i] = rows[i];
    }

    std::optional<Step> find(Phase from, Event event) const
    {
        for (const Row& row : m_rows)
            if (row.from == from && row.event == event)
                return Step{row.actions, row.to};
        return std::nullopt;
    }

    // Moves `phase` by the event's row and returns the row's actions; a
    // refused pair leaves it, with a warning naming machine, phase and event.
    template <typename Names>
    quint32 advance(const char* machine, Phase& phase, Event event, Names names) const
    {
        const std::optional<Step> found = find(phase, event);
        if (!found) {
            qWarning("%s: event %s refused in phase %s", machine, qPrintable(names(event)),
                     qPrintable(names(phase)));
            return 0;
        }
        if (const PhaseRowObserver observer = phaseRowObserver())
            observer(machine, rowOf(phase, event), int(N));
        phase = found->to;
        return found->actions;
    }

    // Every row, one a line: "from + event -> to [actions]".
    template <typename Names, typename ActionNames>
    QString describe(Names names, ActionNames actionNames) const
    {
        QStringList lines;
        for (const Row& row : m_rows)
            lines << QStringLiteral("%1 + %2 -> %3 [%4]")
                         .arg(names(row.from), names(row.event), names(row.to),
                              actionNames(row.actions));
        return lines.join(QLatin1Char('\n'));
    }

    constexpr std::size_t size() const { return N; }

private:
    int rowOf(Phase from, Event event) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (m_rows[i].from == from && m_rows[i].event == event)
                return int(i);
        return -1;
    }

    Row m_rows[N];
};

} // namespace Ryn::Stand
