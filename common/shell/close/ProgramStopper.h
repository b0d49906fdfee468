#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

namespace Common {

class IClose;

// Holds a close back until every completion check reports done: the first
// refused close disables the window and starts the stop actions; when the
// checks are all done, the held request closes the window again, once no
// modal box is open. A close called off (the user kept a device that did not
// confirm its stop) undoes the stop actions and gives the window back.
class ProgramStopper : public QObject
{
    Q_OBJECT
public:
    explicit ProgramStopper(QObject* parent = nullptr);
    ~ProgramStopper() override;

    void addFinishedCheck(std::function<bool()> check);
    // `undo`, when given, runs if the close is called off.
    void addStopAction(std::function<void()> action, std::function<void()> undo = {});

    // True: the window may close now.
    bool tryClose(std::unique_ptr<IClose> close);
    // Runs the checks not yet done, in order, up to the first that is not.
    bool allFinished();

    bool isClosePending() const { return m_closePending; }

public slots:
    void onTryToClose();
    void cancelClose();

private:
    struct FinishedCheck
    {
        bool done = false;
        std::function<bool()> check;
    };

    std::unique_ptr<IClose> m_close;
    bool m_closePending = false;
    QList<FinishedCheck> m_checks;
    QList<std::function<void()>> m_stopActions;
    QList<std::function<void()>> m_undoActions;
};

} // namespace Common
