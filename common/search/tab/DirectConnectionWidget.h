#pragma once

#include <QWidget>

class QLineEdit;
class QSpinBox;

namespace Common {

// The address and port of a device to be tried directly, kept under
// "Direct Connection" in the settings: read when built, written when gone.
class DirectConnectionWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultPort = 1001;
    static const char* const kAddressPattern;

    explicit DirectConnectionWidget(QWidget* parent = nullptr);
    ~DirectConnectionWidget() override;

    QString address() const;
    int port() const;

    QLineEdit* addressEdit() const { return m_ipLineEdit; }
    QSpinBox* portBox() const { return m_portLine; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLineEdit* m_ipLineEdit;
    QSpinBox* m_portLine;
};

} // namespace Common
