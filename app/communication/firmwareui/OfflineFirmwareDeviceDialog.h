/*
 * Small dialog whose answer outlasts the click: the device slots record it, and chosenDevice()
 * hands it out once the dialog has closed.
 */
#pragma once

#include "app/shell/ConnectedDeviceType.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Asks which kind of device an upload without a connection is meant for.
class OfflineFirmwareDeviceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OfflineFirmwareDeviceDialog(QWidget* parent = nullptr);

    // 0 force gauge, 1 stand, 2 when cancelled.
    int chosenDevice() const { return m_choice.type(); }

    QPushButton* standButton() const { return m_buttonStand; }
    QPushButton* forceGaugeButton() const { return m_buttonFg; }
    QPushButton* cancelButton() const { return m_buttonCancel; }

public slots:
    void onCancelClicked();
    void onFgClicked();
    void onStandClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QVBoxLayout* m_layout;
    QLabel* m_labelDescription;
    QPushButton* m_buttonStand;
    QPushButton* m_buttonFg;
    QFrame* m_line;
    QPushButton* m_buttonCancel;
    // Set only by the two device slots and never reset, so each question needs a fresh dialog; a
    // reused one would still hold the earlier pick after Cancel.
    Ryn::ConnectedDeviceType m_choice;
};
