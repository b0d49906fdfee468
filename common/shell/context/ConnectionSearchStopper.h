#pragma once

#include <QObject>

namespace Common {

namespace Communication {
class SearchContext;
}

// At close: stops a running search, then lets go of a connected device, and
// says `finished` once both have ended. A connection attempt is waited for.
// A device the user keeps after all (its stop not confirmed) ends the close:
// `cancelled`, and the next close starts over.
class ConnectionSearchStopper : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionSearchStopper(Communication::SearchContext& searchContext,
                                     QObject* parent = nullptr);

    // True once nothing runs any more; otherwise asks for the next stop.
    bool stopAndCheck();

signals:
    void finished();
    void cancelled();

public slots:
    void onActionFinished();
    void onReleaseDeclined();

private:
    Communication::SearchContext& m_searchContext;
    bool m_started = false;
    bool m_finishedEmitted = false;
};

} // namespace Common
