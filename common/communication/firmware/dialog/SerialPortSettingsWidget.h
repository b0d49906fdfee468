#pragma once

#include <QList>
#include <QWidget>

class Ui_SerialPortSettingsWidget;

namespace Common::Communication {
class ISerialPortLister;
}

// The serial port and baud rate of an upload without a connected device.
class SerialPortSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    static const QList<int>& bauds();

    // Without a lister the system's ports are listed.
    explicit SerialPortSettingsWidget(QWidget* parent = nullptr,
                                      const Common::Communication::ISerialPortLister* ports = nullptr);
    ~SerialPortSettingsWidget() override;

    void refreshPorts();
    // Empty when no port was found.
    QString portName() const;
    int baudRate() const;
    bool hasPorts() const { return m_hasPorts; }
    void setBaudEnabled(bool enabled);
    void setBaudVisible(bool visible);

    Ui_SerialPortSettingsWidget* form() const { return m_ui; }

public slots:
    void refreshClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui_SerialPortSettingsWidget* m_ui;
    const Common::Communication::ISerialPortLister& m_ports;
    bool m_hasPorts = false;
};
