#pragma once

#include <QTest>

// Data rows for the tests of a machine built on PhaseTable: one row for
// every (phase, event) pair, and the columns of a named cell.
namespace PhaseTableRows {

template <typename Machine>
void addEveryPair()
{
    using Phase = typename Machine::Phase;
    using Event = typename Machine::Event;
    QTest::addColumn<Phase>("from");
    QTest::addColumn<Event>("event");
    for (int p = 0; p < Machine::kPhases; ++p)
        for (int e = 0; e < Machine::kEvents; ++e)
            QTest::addRow("%s + %s", qPrintable(Machine::toString(Phase(p))),
                          qPrintable(Machine::toString(Event(e))))
                << Phase(p) << Event(e);
}

template <typename Machine>
void addCellColumns()
{
    QTest::addColumn<typename Machine::Phase>("from");
    QTest::addColumn<typename Machine::Event>("event");
    QTest::addColumn<typename Machine::Phase>("to");
    QTest::addColumn<quint32>("actions");
}

// A named cell's row: the pair leads to that phase with those actions.
template <typename Machine>
void checkCell()
{
    QFETCH(typename Machine::Phase, from);
    QFETCH(typename Machine::Event, event);
    QFETCH(typename Machine::Phase, to);
    QFETCH(quint32, actions);
    const auto step = Machine::transition(from, event);
    QVERIFY(step);
    QCOMPARE(step->to, to);
    QCOMPARE(step->actions, actions);
}

// How many pairs the machine lists.
template <typename Machine>
int listedPairs()
{
    int listed = 0;
    for (int p = 0; p < Machine::kPhases; ++p)
        for (int e = 0; e < Machine::kEvents; ++e)
            listed += Machine::transition(typename Machine::Phase(p), typename Machine::Event(e))
                ? 1
                : 0;
    return listed;
}

} // namespace PhaseTableRows
