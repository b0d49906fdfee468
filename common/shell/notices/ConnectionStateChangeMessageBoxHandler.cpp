/*
 * Shows connection notices without holding up the code that reports them. showConnectionMessage()
 * checks two switches, writes the device details into a text and emits a signal; a queued
 * connection brings that back to enqueuedMessageBox(), which runs the box from the event loop.
 */
#include "common/shell/notices/ConnectionStateChangeMessageBoxHandler.h"

#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/shell/messages/WidgetPlacement.h"

#include <QLabel>
#include <QMessageBox>

namespace Common {

ConnectionStateChangeMessageBoxHandler::ConnectionStateChangeMessageBoxHandler(ParentGetter parentGetter,
                                                                               QObject* parent)
    : QObject(parent), m_parentGetter(std::move(parentGetter))
{
    // A direct connection would run the modal box inside the emit and block the reporter until the
    // user closes it.
    connect(this, &ConnectionStateChangeMessageBoxHandler::enqueueMessageBox, this,
            &ConnectionStateChangeMessageBoxHandler::enqueuedMessageBox, Qt::QueuedConnection);
}

void ConnectionStateChangeMessageBoxHandler::showConnectionMessage(const QString& header,
                                                                   const Communication::DeviceConnectionInfo& info,
                                                                   bool warning)
{
    // Checked when the event arrives, not when the box opens: a notice already queued still
    // appears after messages are switched off.
    if (!m_enabled || m_suppressed)
        return;
    QString message;
    // Each line is filled before it is appended, so a "%1" in a device's value is not taken for a
    // placeholder of a later line.
    message += tr("Interface: %1\n").arg(info.connection.toString());
    message += tr("Model: %1\n").arg(info.device.model);
    message += tr("S/N: %1\n").arg(info.device.serialNumber);
    message += tr("Date: %1\n").arg(info.device.productionDate);
    message += tr("Firmware: %1").arg(info.device.firmware);
    emit enqueueMessageBox(header, message, warning);
}

void ConnectionStateChangeMessageBoxHandler::disableMessages()
{
    m_enabled = false;
}

void ConnectionStateChangeMessageBoxHandler::enableMessages()
{
    m_enabled = true;
}

void ConnectionStateChangeMessageBoxHandler::settingsChangeStarted()
{
    m_suppressed = true;
}

void ConnectionStateChangeMessageBoxHandler::settingsChangeFinished()
{
    // A flag, not a count: one finish ends the suppression however many starts came before.
    // Messages turned off by disableMessages() stay off.
    m_suppressed = false;
}

void ConnectionStateChangeMessageBoxHandler::setBoxRunner(BoxRunner runner)
{
    m_runner = std::move(runner);
}

void ConnectionStateChangeMessageBoxHandler::enqueuedMessageBox(const QString& header, const QString& message,
                                                                bool warning)
{
    QMessageBox box;
    box.setIcon(warning ? QMessageBox::Warning : QMessageBox::Information);
    // The message quotes what the device said about itself: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(header);
    box.setInformativeText(message);
    // setTextFormat() on the box does not reach this label, which Qt creates in
    // setInformativeText(); the search therefore has to follow that call.
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    if (QWidget* parent = m_parentGetter ? m_parentGetter() : nullptr)
        centerOverParent(&box, parent);
    if (m_runner)
        m_runner(box);
    else
        box.exec();
}

} // namespace Common

#include "moc_ConnectionStateChangeMessageBoxHandler.cpp"
