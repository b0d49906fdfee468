/*
 * Lets the user pick the stand or the force gauge with one click. Each device button stores its
 * type in m_choice and then ends the dialog, while Cancel closes it with m_choice untouched, so
 * the caller reads chosenDevice() after exec() returns. The visible texts are set in one place,
 * retranslate(), which runs at construction and again on a language change.
 */
#include "app/communication/firmwareui/OfflineFirmwareDeviceDialog.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OfflineFirmwareDeviceDialog::OfflineFirmwareDeviceDialog(QWidget* parent)
    : QDialog(parent)
    , m_layout(new QVBoxLayout(this))
    , m_labelDescription(new QLabel(this))
    , m_buttonStand(new QPushButton(this))
    , m_buttonFg(new QPushButton(this))
    , m_line(new QFrame(this))
    , m_buttonCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("OfflineFirmwareDeviceDialog"));
    resize(300, 150);
    // The maximum height equals the initial height, so the user can widen the window from 300 up
    // to 400 but not make it taller.
    setMaximumSize(400, 150);
    m_labelDescription->setObjectName(QStringLiteral("labelDescription"));
    m_buttonStand->setObjectName(QStringLiteral("buttonStand"));
    m_buttonFg->setObjectName(QStringLiteral("buttonFg"));
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    m_layout->addWidget(m_labelDescription);
    m_layout->addWidget(m_buttonStand);
    m_layout->addWidget(m_buttonFg);
    m_layout->addWidget(m_line);
    m_layout->addWidget(m_buttonCancel);
    retranslate();

    connect(m_buttonCancel, &QPushButton::clicked, this, &OfflineFirmwareDeviceDialog::onCancelClicked);
    connect(m_buttonFg, &QPushButton::clicked, this, &OfflineFirmwareDeviceDialog::onFgClicked);
    connect(m_buttonStand, &QPushButton::clicked, this, &OfflineFirmwareDeviceDialog::onStandClicked);
}

void OfflineFirmwareDeviceDialog::onCancelClicked()
{
    close();
}

void OfflineFirmwareDeviceDialog::onFgClicked()
{
    m_choice.setType(Ryn::ConnectedDeviceType::ForceGauge);
    // Code 0 is also what a closed dialog returns, so the result of exec() cannot tell the gauge
    // from Cancel; the stored choice can.
    done(0);
}

void OfflineFirmwareDeviceDialog::onStandClicked()
{
    m_choice.setType(Ryn::ConnectedDeviceType::Stand);
    done(1);
}

void OfflineFirmwareDeviceDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void OfflineFirmwareDeviceDialog::retranslate()
{
    setWindowTitle(tr("Offline firmware upload"));
    m_labelDescription->setText(tr("Choose device type:"));
    m_buttonStand->setText(tr("Stand"));
    m_buttonFg->setText(tr("Force gauge"));
    m_buttonCancel->setText(tr("Cancel"));
}

#include "moc_OfflineFirmwareDeviceDialog.cpp"
