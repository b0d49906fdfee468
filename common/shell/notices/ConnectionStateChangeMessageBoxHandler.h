#pragma once

#include "common/communication/records/INetworkSettingsChangeNotifiable.h"

#include <QObject>

#include <functional>

class QMessageBox;
class QWidget;

namespace Common {

namespace Communication {
struct DeviceConnectionInfo;
}

// Connection notices: each is built at once and shown later from the event
// loop, one box after another. Held back while a module's settings change
// and for good once the program starts to close.
class ConnectionStateChangeMessageBoxHandler : public QObject,
                                               public Communication::INetworkSettingsChangeNotifiable
{
    Q_OBJECT
public:
    using ParentGetter = std::function<QWidget*()>;
    // Runs a prepared box; the default runs it modally. Tests answer it.
    using BoxRunner = std::function<void(QMessageBox& box)>;

    explicit ConnectionStateChangeMessageBoxHandler(ParentGetter parentGetter, QObject* parent = nullptr);

    // warning: a warning box rather than an information box.
    void showConnectionMessage(const QString& header, const Communication::DeviceConnectionInfo& info,
                               bool warning = false);
    void disableMessages();
    void enableMessages();

    void settingsChangeStarted() override;
    void settingsChangeFinished() override;

    void setBoxRunner(BoxRunner runner);

signals:
    void enqueueMessageBox(const QString& header, const QString& message, bool warning);

public slots:
    void enqueuedMessageBox(const QString& header, const QString& message, bool warning);

private:
    bool m_enabled = true;
    bool m_suppressed = false;
    ParentGetter m_parentGetter;
    BoxRunner m_runner;
};

} // namespace Common
