/*
 * Lets the user pick a serial port and a baud rate. refreshPorts() fills the port box from the
 * lister and sets m_hasPorts, which tells real ports from the placeholder entry shown when there
 * are none. The baud box is filled once from bauds(), and baudRate() maps its index back to that
 * list.
 */
#include "common/communication/firmware/dialog/SerialPortSettingsWidget.h"

#include "common/communication/firmware/dialog/Ui_SerialPortSettingsWidget.h"
#include "common/communication/links/SystemSerialPortLister.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

using Common::Communication::ISerialPortLister;
using Common::Communication::SystemSerialPortLister;

// The order matters: a position in this list is also the index in the baud box.
const QList<int>& SerialPortSettingsWidget::bauds()
{
    static const QList<int> values{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    return values;
}

// A given lister is kept by reference, so it must outlive the widget.
SerialPortSettingsWidget::SerialPortSettingsWidget(QWidget* parent, const ISerialPortLister* ports)
    : QWidget(parent)
    , m_ui(new Ui_SerialPortSettingsWidget)
    , m_ports(ports ? *ports : SystemSerialPortLister::instance())
{
    m_ui->setupUi(this);
    for (int baud : bauds())
        m_ui->comboBoxBaud->addItem(QString::number(baud));
    m_ui->comboBoxBaud->setCurrentIndex(0);
    refreshPorts();
    connect(m_ui->buttonRefresh, &QPushButton::clicked, this,
            &SerialPortSettingsWidget::refreshClicked);
}

SerialPortSettingsWidget::~SerialPortSettingsWidget()
{
    delete m_ui;
}

void SerialPortSettingsWidget::refreshPorts()
{
    m_ui->comboBoxPort->clear();
    const auto ports = m_ports.availablePorts();
    for (const auto& port : ports)
        m_ui->comboBoxPort->addItem(port.name);
    m_hasPorts = !ports.isEmpty();
    // The placeholder makes the box non-empty, so m_hasPorts and not the item count must be asked.
    if (!m_hasPorts)
        m_ui->comboBoxPort->addItem(tr("No ports avaliable"));
    m_ui->comboBoxPort->setEnabled(m_hasPorts);
}

void SerialPortSettingsWidget::refreshClicked()
{
    // Read before the refresh clears the box; the port is selected again if it is still listed.
    const QString previous = m_ui->comboBoxPort->currentText();
    refreshPorts();
    if (!m_hasPorts)
        return;
    const int index = m_ui->comboBoxPort->findText(previous);
    if (index >= 0)
        m_ui->comboBoxPort->setCurrentIndex(index);
}

QString SerialPortSettingsWidget::portName() const
{
    // Keeps the placeholder text from being used as a port name.
    return m_hasPorts ? m_ui->comboBoxPort->currentText() : QString();
}

int SerialPortSettingsWidget::baudRate() const
{
    // With nothing selected the index is -1, and the first rate, 1200, is returned.
    return bauds().value(m_ui->comboBoxBaud->currentIndex(), bauds().first());
}

void SerialPortSettingsWidget::setBaudEnabled(bool enabled)
{
    m_ui->labelBaud->setEnabled(enabled);
    m_ui->comboBoxBaud->setEnabled(enabled);
}

void SerialPortSettingsWidget::setBaudVisible(bool visible)
{
    m_ui->labelBaud->setVisible(visible);
    m_ui->comboBoxBaud->setVisible(visible);
}

void SerialPortSettingsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Without ports the placeholder is the sole entry, hence index 0.
        if (!m_hasPorts)
            m_ui->comboBoxPort->setItemText(0, tr("No ports avaliable"));
    }
    QWidget::changeEvent(event);
}

#include "moc_SerialPortSettingsWidget.cpp"
