#pragma once

#include "app/stand/config/IConfigWidget.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace Ryn {
class IConfigWidgetController;
}

// The stand configuration form: the workspace editor with its upload button
// on the left, the stand's profile box and the read-only editor of the chosen
// profile on the right. It only reports to its controller and is driven by it.
class CConfigWidget : public QWidget, public Ryn::IConfigWidget
{
    Q_OBJECT
public:
    // The editors' scroll areas sit in the areas' layouts at this position.
    static constexpr int kEditorIndex = 2;

    explicit CConfigWidget(Ryn::IConfigWidgetController& controller, QWidget* parent = nullptr);

    int selectedProfile() const override;
    void setProfileBoxEnabled(bool enabled) override;
    bool isVisible() const override;
    void setAppTitle(const QString& title) override;
    void setWorkspaceWidget(QWidget* widget) override;
    void setDeviceWidget(QWidget* widget) override;
    void setProfileNames(const QStringList& names) override;

    void clearProfileBox();
    QComboBox* profileBox() const { return m_profileBox; }
    QToolButton* toWorkspaceButton() const { return m_toWorkspaceButton; }
    QToolButton* toDevButton() const { return m_toDevButton; }
    QString appLabelText() const;
    QWidget* workspaceWidget() const { return m_workspaceWidget; }
    QWidget* deviceWidget() const { return m_deviceWidget; }

signals:
    void readyToRemove();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void retranslateUi();
    // Tab goes down the workspace column, then down the stand's.
    void orderTabStops();
    static void install(QWidget* holder, QPointer<QWidget>& installed, QWidget* widget);

    Ryn::IConfigWidgetController& m_controller;
    QPointer<QWidget> m_workspaceWidget;
    QPointer<QWidget> m_deviceWidget;
    QVBoxLayout* m_workspaceProfileLayout;
    QVBoxLayout* m_deviceProfileLayout;
    QWidget* m_workspaceHolder;
    QWidget* m_deviceHolder;
    QLabel* m_workspaceTitle;
    QToolButton* m_toDevButton;
    QLabel* m_deviceTitle;
    QToolButton* m_toWorkspaceButton;
    QLabel* m_profilesLabel;
    QLabel* m_standLabel;
    QLabel* m_appLabel;
    QComboBox* m_profileBox;
};
