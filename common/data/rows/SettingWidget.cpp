/*
 * Hosts an editor through its WidgetWrapper and passes values to and from it. A click on the
 * button copies the current value into the dialog, runs it modally and writes the result back only
 * if it was confirmed. The button's visibility is worked out again whenever the dialog or the
 * enabled state changes.
 */
#include "common/data/rows/SettingWidget.h"

#include "common/data/dialogs/KivoAbstractDialog.h"
#include "common/data/rows/WidgetWrapper.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace Common::Widgets {

SettingWidget::SettingWidget(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_editButton(new QToolButton(this))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_editButton->setText(QStringLiteral("..."));
    m_editButton->hide();
    m_layout->addWidget(m_editButton);
    connect(m_editButton, &QToolButton::clicked, this, &SettingWidget::onEditButtonClick);
}

void SettingWidget::setWrapper(WidgetWrapper* wrapper)
{
    // The old editor lives until the event loop deletes it, so it is taken out of the layout and
    // hidden at once.
    if (m_wrapper) {
        if (QWidget* old = m_wrapper->widget()) {
            m_layout->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
        m_wrapper->deleteLater();
    }
    m_wrapper = wrapper;
    if (!m_wrapper)
        return;
    m_wrapper->setParent(this);
    // Index 0 keeps the editor before the button.
    if (QWidget* editor = m_wrapper->widget())
        m_layout->insertWidget(0, editor);
}

void SettingWidget::setDialog(KivoModel::KivoAbstractDialog* dialog)
{
    // Setting the same dialog again must not delete it.
    if (m_dialog && m_dialog != dialog)
        delete m_dialog;
    m_dialog = dialog;
    // The one-argument setParent would drop the window type and embed the dialog in this widget.
    if (m_dialog)
        m_dialog->setParent(this, m_dialog->windowFlags() | Qt::Dialog);
    updateEditButton();
}

void SettingWidget::setValue(const QVariant& value)
{
    if (m_wrapper)
        m_wrapper->setValue(value);
}

QVariant SettingWidget::value() const
{
    return m_wrapper ? m_wrapper->value() : QVariant();
}

void SettingWidget::onEditButtonClick()
{
    if (!m_dialog)
        return;
    m_dialog->setVariantValue(value());
    m_dialog->exec();
    // exec() runs its own event loop, in which the dialog can be deleted, so the pointer is tested
    // again.
    if (m_dialog && m_dialog->isConfirmed())
        setValue(m_dialog->variantValue());
}

void SettingWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt also sends this when a parent widget is enabled or disabled.
    if (event->type() == QEvent::EnabledChange)
        updateEditButton();
}

void SettingWidget::updateEditButton()
{
    m_editButton->setVisible(m_dialog && isEnabled());
}

} // namespace Common::Widgets

#include "moc_SettingWidget.cpp"
