#pragma once

#include "common/data/dialogs/KivoAbstractDialog.h"

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace Common::Widgets {

class WidgetWrapper;

// An editor widget with an optional "..." button that edits the value in a
// dialog. The button shows only while the widget is enabled and has a
// dialog. The widget owns its dialog (kept a separate window).
class SettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SettingWidget(QWidget* parent = nullptr);

    void setWrapper(WidgetWrapper* wrapper);
    // Deletes the dialog it replaces.
    void setDialog(KivoModel::KivoAbstractDialog* dialog);
    KivoModel::KivoAbstractDialog* dialog() const { return m_dialog; }
    QToolButton* editButton() const { return m_editButton; }
    WidgetWrapper* wrapper() const { return m_wrapper; }

    void setValue(const QVariant& value);
    QVariant value() const;

private slots:
    void onEditButtonClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateEditButton();

    WidgetWrapper* m_wrapper = nullptr;
    QHBoxLayout* m_layout;
    QToolButton* m_editButton;
    QPointer<KivoModel::KivoAbstractDialog> m_dialog;
};

} // namespace Common::Widgets
