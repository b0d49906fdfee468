/*
 * Holds one profile and its step lists for a run as a task; setData() keeps its own lists, so the
 * caller's need not outlive the call. After finished() the getters tell the owner how far the run
 * came.
 */
#pragma once

#include "app/communication/tasks/IOTask.h"
#include "app/communication/tasks/StepsSetter.h"

namespace Ryn::Communication::Stand {

// Writes one profile and, for Step and Advanced, its steps.
class ProfileSetter : public IOTask
{
    Q_OBJECT
public:
    explicit ProfileSetter(QObject* parent = nullptr);

    void setApp(App app) { m_app = app; }
    void setData(quint32 profileIndex, const QList<QByteArray>& profileParameters,
                 const QList<QList<QByteArray>>& stepLists);
    void setDevice(QObject* device);
    void start() override;
    void cancel() override;

    quint32 profileIndex() const { return m_profileIndex; }
    // True together with finished(false) means that the profile was written and a step failed.
    bool profileWritten() const { return m_profileWritten; }
    bool allWritten() const { return Ryn::Stand::isStepApp(m_app) ? m_stepsOutcome : true; }
    // Counts the steps answered without an error: 2 when the step of index 2 failed.
    qint32 stepsWritten() const { return m_stepsSetter.stepsWritten(); }

private slots:
    void onProfileFinished();
    void onStepsWritten(bool success, QVariant error);

private:
    App m_app = App::Peak;
    QList<QList<QByteArray>> m_stepLists;
    QList<QByteArray> m_profileParameters;
    StepsSetter m_stepsSetter;
    GenericRequest m_request;
    quint32 m_profileIndex = 0;
    bool m_profileWritten = false;
    bool m_stepsOutcome = false;
};

} // namespace Ryn::Communication::Stand
