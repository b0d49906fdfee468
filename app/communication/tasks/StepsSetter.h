#pragma once

#include "app/communication/tasks/GenericRequest.h"
#include "app/stand/programs/App.h"

namespace Ryn::Communication::Stand {

// Writes the steps of one profile, one SetStep after the other.
class StepsSetter : public QObject
{
    Q_OBJECT
public:
    explicit StepsSetter(QObject* parent = nullptr);

    void setApp(App app) { m_app = app; }
    void setDevice(QObject* device) { m_request.setTarget(device); }
    // Without step lists there is nothing to write: finishes with success.
    void start(int profileIndex, const QList<QList<QByteArray>>& stepLists);
    void cancel() { m_request.cancel(); }
    qint32 stepsWritten() const { return m_stepsWritten; }

signals:
    void finished(bool success, QVariant error = QVariant());

private slots:
    void onStepFinished();

private:
    void writeStep(int stepIndex);

    int m_profileIndex = 0;
    QList<QList<QByteArray>> m_stepLists;
    App m_app = App::Step;
    GenericRequest m_request;
    qint32 m_stepsWritten = 0;
};

} // namespace Ryn::Communication::Stand
