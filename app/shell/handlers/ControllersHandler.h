#pragma once

#include <QObject>
#include <QVariant>

namespace Common {
class IStatusBarTextSetter;
}

namespace Ryn {

class ConnectedDeviceType;
class DisconnectionDispatcher;
class ErrorHandler;
class GuiTabsEnabler;

namespace Fg {
class IMessageBoxes;
}

// Receives the device controllers' signals: state texts of the connected
// device go to the status bar, failures to their messages, the stand's
// running state to the pages, its disconnection to the listeners.
class ControllersHandler : public QObject
{
    Q_OBJECT
public:
    ControllersHandler(Common::IStatusBarTextSetter& statusText, ConnectedDeviceType& deviceType,
                       Fg::IMessageBoxes& gaugeMessages, ErrorHandler& errorHandler,
                       GuiTabsEnabler& tabsEnabler, DisconnectionDispatcher& disconnection,
                       QObject* parent = nullptr);

public slots:
    void onStandStateChange(const QString& status);
    void onForcemeterStateChange(const QString& status);
    void onStandError(const QVariant& error);
    void onForcemeterErrorBaudInterval(int interval, int baud);
    void onForcemeterErrorStart();
    void onForcemeterErrorQueryInterval();
    void onForcemeterErrorStop();
    void onForcemeterSamplesOutsideRun(int count);
    void onStandRunningStateChange(bool isRunning);
    void onStandDisconnection();

private:
    Common::IStatusBarTextSetter& m_statusText;
    ConnectedDeviceType& m_deviceType;
    Fg::IMessageBoxes& m_gaugeMessages;
    ErrorHandler& m_errorHandler;
    GuiTabsEnabler& m_tabsEnabler;
    DisconnectionDispatcher& m_disconnection;
};

} // namespace Ryn
