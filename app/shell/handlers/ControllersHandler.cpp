/*
 * Forwards each controller signal to the one object that deals with it, keeping no state of its
 * own. State texts pass a filter on the connected device's type first; the other slots forward
 * unconditionally. Stand errors arrive as a QVariant and are unpacked before the error handler
 * picks a message, while the gauge's failures go straight to their message boxes.
 */
#include "app/shell/handlers/ControllersHandler.h"

#include "app/communication/tasks/ExecError.h"
#include "app/shell/ConnectedDeviceType.h"
#include "app/shell/handlers/DisconnectionDispatcher.h"
#include "app/shell/handlers/ErrorHandler.h"
#include "app/shell/handlers/GuiTabsEnabler.h"
#include "app/shell/messages/IForceGaugeMessageBoxes.h"
#include "common/shell/statusbar/IStatusBarTextSetter.h"

namespace Ryn {

// Stores references only, so the objects passed in must outlive this one.
ControllersHandler::ControllersHandler(Common::IStatusBarTextSetter& statusText,
                                       ConnectedDeviceType& deviceType,
                                       Fg::IMessageBoxes& gaugeMessages,
                                       ErrorHandler& errorHandler, GuiTabsEnabler& tabsEnabler,
                                       DisconnectionDispatcher& disconnection, QObject* parent)
    : QObject(parent),
      m_statusText(statusText),
      m_deviceType(deviceType),
      m_gaugeMessages(gaugeMessages),
      m_errorHandler(errorHandler),
      m_tabsEnabler(tabsEnabler),
      m_disconnection(disconnection)
{
}

void ControllersHandler::onStandStateChange(const QString& status)
{
    // The status bar is shared by both devices: while a force gauge is connected, a text from the
    // stand's controller is dropped, not kept for later.
    if (m_deviceType.type() == ConnectedDeviceType::Stand)
        m_statusText.setText(status);
}

void ControllersHandler::onForcemeterStateChange(const QString& status)
{
    if (m_deviceType.type() == ConnectedDeviceType::ForceGauge)
        m_statusText.setText(status);
}

void ControllersHandler::onStandError(const QVariant& error)
{
    // A variant without an error becomes operation 0, which shows nothing.
    m_errorHandler.handleError(Communication::Stand::ExecError::fromVariant(error));
}

void ControllersHandler::onForcemeterErrorBaudInterval(int interval, int baud)
{
    m_gaugeMessages.showIntervalTooSmall(interval, baud);
}

void ControllersHandler::onForcemeterErrorStart()
{
    m_gaugeMessages.showStartSendingFailed();
}

void ControllersHandler::onForcemeterErrorQueryInterval()
{
    m_gaugeMessages.showQueryIntervalFailed();
}

void ControllersHandler::onForcemeterErrorStop()
{
    m_gaugeMessages.showStopSendingFailed();
}

void ControllersHandler::onForcemeterSamplesOutsideRun(int count)
{
    m_gaugeMessages.showSamplesOutsideRun(count);
}

void ControllersHandler::onStandRunningStateChange(bool isRunning)
{
    // Both edges pass through here, so the pages hear of the end of a run as well as its start.
    m_tabsEnabler.setRunning(isRunning);
}

void ControllersHandler::onStandDisconnection()
{
    m_disconnection.onDisconnected();
}

} // namespace Ryn

#include "moc_ControllersHandler.cpp"
