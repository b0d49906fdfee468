#pragma once

#include "common/communication/links/ISerialPortLister.h"
#include "common/communication/links/SystemSerialPortLister.h"
#include "common/search/AsyncDevInfoGetter.h"
#include "common/search/ISearchInfo.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVariant>
#include <QVector>

namespace Common::Communication {

class ISearchUtilsCreator;
class SearchThreadHandler;

// The serial half of a search: every serial port of an allowed class is
// searched at once, each on its own thread. Reports found devices, log lines
// and its progress, 100 when every port has finished.
class COMSearch : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFullScale = 100;
    static constexpr int kStartShare = 10;

    struct Deps
    {
        ISearchUtilsCreator& searchUtilsCreator;
        const ISearchInfo& searchInfo;
        const ISerialPortLister& ports = SystemSerialPortLister::instance();
        AsyncDevInfoGetter::Timings probeTimings = {};
    };

    explicit COMSearch(const Deps& deps, QObject* parent = nullptr);
    // Stops every port still searched and waits for its thread.
    ~COMSearch() override;

    void start();
    void stop();

    // The class label of a port, or empty when the filter leaves it out.
    static QString portLabel(const SerialPortEntry& port, const SearchFlags& flags,
                             bool* kept);
    // Ports whose search has not ended yet.
    int runningPorts() const;

signals:
    void deviceFound(QVariant result);
    void progress(int progress);
    void newLogLine(QString line);
    void stopHandler();

public slots:
    void onFinished(QVariant result);
    void onProgress(int id, int progress, int maxProgress);

private:
    void reportProgress();

    ISearchUtilsCreator& m_creator;
    const ISearchInfo& m_searchInfo;
    const ISerialPortLister& m_ports;
    AsyncDevInfoGetter::Timings m_probeTimings;
    QVector<float> m_portProgress;
    int m_finishedPorts = 0;
    int m_startedPorts = 0;
    QList<QPointer<SearchThreadHandler>> m_handlers;
};

} // namespace Common::Communication
