#pragma once

#include "app/communication/tasks/GenericRequest.h"
#include "app/stand/programs/App.h"

namespace Ryn::Communication::Stand {

// Reads the steps of one profile, one GetStep after the other; at least one.
class StepsLoader : public QObject
{
    Q_OBJECT
public:
    explicit StepsLoader(QObject* parent = nullptr);

    void setApp(App app) { m_app = app; }
    void setDevice(QObject* device) { m_request.setTarget(device); }
    void start(int profileIndex, qint32 stepCount);
    void cancel() { m_request.cancel(); }
    // One raw reply per step read.
    const QList<QByteArray>& steps() const { return m_steps; }

signals:
    void finished(bool success, QVariant error = QVariant());

private slots:
    void onStepFinished();

private:
    void requestStep(int stepIndex);

    int m_profileIndex = 0;
    qint32 m_stepCount = 0;
    QList<QByteArray> m_steps;
    App m_app = App::Step;
    GenericRequest m_request;
};

} // namespace Ryn::Communication::Stand
