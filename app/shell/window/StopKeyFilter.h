#pragma once

#include <QObject>

namespace Ryn {

class AbstractMainWindowController;

// The stand's stop key. A modal dialog or message box keeps every click from
// the stop buttons behind it; the key reaches the stand from any window of
// the program. Installed on the application for its lifetime, it sees the
// key before any widget or dialog does and hands it to the window's force
// stop; with no stand to stop, the key goes on as usual.
class StopKeyFilter : public QObject
{
    Q_OBJECT
public:
    // Named in the stop buttons' tool tips and the README.
    static constexpr int kKey = Qt::Key_F12;

    explicit StopKeyFilter(AbstractMainWindowController& controller, QObject* parent = nullptr);
    ~StopKeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AbstractMainWindowController& m_controller;
    // When the key was last let go (the event's time stamp).
    ulong m_releasedAt = 0;
};

} // namespace Ryn
