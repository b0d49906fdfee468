#pragma once

#include <QObject>

class QSpinBox;

namespace Ryn::Stand {

// The stand view's sending-interval box as manual mode sees it.
class IntervalBoxWrapper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Not owned; relays its value changes.
    void setBox(QSpinBox* box);
    // 0 without a box.
    int value() const;
    void setEnabled(bool enabled);

signals:
    void valueChanged(int value);

private:
    QSpinBox* m_box = nullptr;
};

} // namespace Ryn::Stand
