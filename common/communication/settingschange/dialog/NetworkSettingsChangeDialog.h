#pragma once

#include "common/communication/settingschange/INetworkSettingsDialog.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Common {

// The steps of a module's settings change, numbered, each ending "OK" or
// "Fail", and the summary. It cannot be closed while the change runs.
class NetworkSettingsChangeDialog : public QDialog, public INetworkSettingsDialog
{
    Q_OBJECT
public:
    explicit NetworkSettingsChangeDialog(QWidget* parent = nullptr);

    void addStep(QString name) override;
    void finishStep(bool success, QString errorText) override;
    void setSummary(QString text) override;
    void setFinished() override;

    bool isBusy() const { return m_busy; }
    QStringList stepTexts() const;
    QString summary() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onCloseClicked();

private:
    QVBoxLayout* m_changesLayout;
    QLabel* m_labelSummary;
    QPushButton* m_closeButton;
    QList<QLabel*> m_steps;
    bool m_busy = true;
    int m_stepCount = 0;
};

} // namespace Common
