#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariant>

#include <atomic>

namespace Ryn::Communication {

// The gauge's SD-file reads as both threads see them. The GUI thread numbers
// each read it asks for and may call off every read asked for so far; the
// communication thread's reads ask whether they are called off and report how
// far they have come. The gauge has no command that ends a read, so a read
// called off under way still takes the rest of its file (the gauge would not
// hear another command before its end), but no longer keeps it.
class SdReadControl : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // GUI thread: the number of the read about to be asked for.
    int nextTicket() { return ++m_issued; }
    // GUI thread: every read numbered so far is called off.
    void callOffIssued() { m_calledOffUpTo.store(m_issued.load()); }
    // Any thread; ticket 0 (a read asked for without a number) never is.
    bool isCalledOff(int ticket) const { return ticket > 0 && ticket <= m_calledOffUpTo.load(); }

    void report(int ticket, int linesReceived, int linesExpected)
    {
        emit progress(ticket, linesReceived, linesExpected);
    }

    // The request argument of a numbered read, and back. A bare name reads as
    // ticket 0.
    static QVariant argument(const QByteArray& fileName, int ticket);
    static QByteArray fileNameOf(const QVariant& argument);
    static int ticketOf(const QVariant& argument);

signals:
    // linesExpected: all lines the file will have, -1 until its header has
    // announced the count.
    void progress(int ticket, int linesReceived, int linesExpected);

private:
    std::atomic<int> m_issued{0};
    std::atomic<int> m_calledOffUpTo{0};
};

} // namespace Ryn::Communication
