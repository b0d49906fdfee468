#pragma once

#include "app/communication/tasks/GenericRequest.h"
#include "app/stand/programs/App.h"

#include <QStringList>

namespace Ryn {

// Reads how many profiles a program has, then the id of each, one after
// the other.
class ProfilesInfoLoader : public QObject
{
    Q_OBJECT
public:
    explicit ProfilesInfoLoader(QObject* parent = nullptr);

    void setApp(App app) { m_app = app; }
    void setDevice(QObject* device);
    void start();
    void cancel();
    // One entry per profile, in profile order; empty texts not read yet.
    const QStringList& profileIds() const { return m_ids; }

signals:
    void finished(bool success, QVariant error = QVariant());

private slots:
    void onCountFinished();
    void onIdFinished();

private:
    void requestId(int profileIndex);

    App m_app = App::Peak;
    Communication::Stand::GenericRequest m_countRequest;
    Communication::Stand::GenericRequest m_idRequest;
    QStringList m_ids;
};

} // namespace Ryn
