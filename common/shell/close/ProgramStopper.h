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
// modal box is open.
class ProgramStopper : public QObject
{
    Q_OBJECT
public:
    explicit ProgramStopper(QObject* parent = nullptr);
    ~ProgramStopper() override;

    void addFinishedCheck(std::function<bool()> check);
    void addStopAction(std::function<void()> action);

    // True: the window may close now.
    bool tryClose(std::unique_ptr<IClose> close);
    // Runs the checks not yet done, in order, up to the first that is not.
    bool allFinished();

    bool isClosePending() const { return m_closePending; }

public slots:
    void onTryToClose();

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
};

} // namespace Common
