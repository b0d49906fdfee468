/*
 * Declares the loop that tries pairs of baud rate and device type on one port, one asynchronous
 * probe after another. Construction only stores the settings; start() begins the walk, and
 * progress, log lines and the end come back as signals. The found device can be read once
 * finished(true) arrives, as its values are stored before that signal.
 */
#pragma once

#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/DeviceInfo.h"
#include "common/search/AsyncDevInfoGetter.h"

#include <QObject>
#include <QPointer>
#include <QVector>

namespace Common::Communication {

class ISearchUtilsCreator;
class IStoppable;

// Searches one serial port: one probe per pair of baud rate and device type,
// until a device that ends the port's search answers, the pairs are used up
// or a stop is seen between two probes.
class SerialDeviceLoop : public QObject
{
    Q_OBJECT
public:
    SerialDeviceLoop(ISearchUtilsCreator& creator, const QString& portName, const QString& label,
                     const QVector<int>& baudRates, const QVector<int>& deviceTypes,
                     const QVector<int>& continuingTypes, bool typesOuter,
                     const IStoppable& stopper, QObject* parent = nullptr);
    SerialDeviceLoop(ISearchUtilsCreator& creator, const QString& portName, const QString& label,
                     const QVector<int>& baudRates, const QVector<int>& deviceTypes,
                     const QVector<int>& continuingTypes, bool typesOuter,
                     const IStoppable& stopper, const AsyncDevInfoGetter::Timings& timings,
                     QObject* parent = nullptr);

    DeviceInfo deviceInfo() const { return m_deviceInfo; }
    ConnectionInfo connectionInfo() const { return m_connectionInfo; }
    int foundType() const { return m_foundType; }

signals:
    void progress(int current, int target);
    void finished(bool success);
    void newLogLine(QString line);

public slots:
    void start();
    void doIteration();
    void onDigFinished(bool success);

private:
    int baudRateAt(int iteration) const;
    int deviceTypeAt(int iteration) const;
    QString failureText(int reason) const;
    void finish(bool ok);

    ISearchUtilsCreator& m_creator;
    QString m_portName;
    QString m_label;
    QVector<int> m_baudRates;
    QVector<int> m_deviceTypes;
    // Types whose answer does not end the search: the device is recorded and the next pair is
    // tried.
    QVector<int> m_continuingTypes;
    // True keeps one type while the baud rates change; false keeps one baud rate while the types
    // change.
    bool m_typesOuter;
    // Held by reference, like the creator, so both must outlive this loop.
    const IStoppable& m_stopper;
    AsyncDevInfoGetter::Timings m_timings;
    // Null means no probe is awaited; onDigFinished() relies on this to ignore a repeated finish.
    QPointer<AsyncDevInfoGetter> m_getter;
    DeviceInfo m_deviceInfo;
    ConnectionInfo m_connectionInfo;
    // Stays -1 until a device answers.
    int m_foundType = -1;
    int m_iteration = 0;
    int m_total = 0;
    bool m_foundAny = false;
};

} // namespace Common::Communication
