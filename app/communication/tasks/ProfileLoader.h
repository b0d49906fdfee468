#pragma once

#include "app/communication/tasks/IOTask.h"
#include "app/communication/tasks/StepsLoader.h"

namespace Ryn::Communication::Stand {

// Reads one profile and, for Step and Advanced, its steps, as raw fields.
class ProfileLoader : public IOTask
{
    Q_OBJECT
public:
    // Fields of a Step/Advanced profile up to the step count.
    static constexpr int kStepProfileMinFields = 5;
    static constexpr int kStepCountField = 4;

    explicit ProfileLoader(QObject* parent = nullptr);

    void setApp(App app) { m_app = app; }
    App app() const { return m_app; }
    void setProfile(quint32 profileIndex) { m_profileIndex = profileIndex; }
    void setDevice(QObject* device);
    void start() override;
    void cancel() override;

    const QList<QByteArray>& profileFields() const { return m_fields; }
    const QList<QByteArray>& steps() const { return m_stepsLoader.steps(); }
    quint32 profileIndex() const { return m_profileIndex; }

private slots:
    void onProfileFinished();
    void onStepsLoaded(bool success, QVariant error);

private:
    void fail();

    App m_app = App::Peak;
    QList<QByteArray> m_fields;
    StepsLoader m_stepsLoader;
    GenericRequest m_request;
    quint32 m_profileIndex = 0;
};

} // namespace Ryn::Communication::Stand
