/*
 * Ties a tool button and a menu action together as one command. Either one triggers clicked(), and
 * setCheckable() adds the links that carry a check mark across. QPointers notice when a Qt parent
 * has already deleted the button or action.
 */
#include "common/shell/tabs/GuiIconAction.h"

#include <QAction>
#include <QIcon>
#include <QToolButton>

// The base gets no parent even when one is passed, so whoever creates this object must delete it.
GuiIconAction::GuiIconAction(const QIcon& icon, const Common::TranslatedText& text, QObject* parent)
    : QObject(nullptr),
      m_button(new QToolButton(qobject_cast<QWidget*>(parent))),
      m_action(new QAction(parent)),
      m_text(text)
{
    m_button->setIcon(icon);
    m_button->setText(QString());
    m_action->setIcon(icon);
    updateTranslation();
    connect(m_button, &QToolButton::clicked, this, &GuiIconAction::clicked);
    connect(m_action, &QAction::triggered, this, &GuiIconAction::clicked);
}

GuiIconAction::~GuiIconAction()
{
    if (m_button && !m_button->parent())
        delete m_button;
    if (m_action && !m_action->parent())
        delete m_action;
}

void GuiIconAction::setCheckable(bool b)
{
    m_button->setCheckable(b);
    m_action->setCheckable(b);
    if (!b)
        return;
    // Unique, so that switching checkable on twice does not double the signals.
    connect(m_button, &QToolButton::toggled, this, &GuiIconAction::toggled, Qt::UniqueConnection);
    // A choice in the menu reaches the button through setChecked(), and the button then emits
    // toggled(). Linking the action's own toggled signal to toggled() as well would report one
    // change twice.
    connect(m_action, &QAction::triggered, this, &GuiIconAction::setChecked, Qt::UniqueConnection);
    connect(m_button, &QToolButton::toggled, this, &GuiIconAction::setChecked, Qt::UniqueConnection);
}

void GuiIconAction::setEnabled(bool b)
{
    m_button->setEnabled(b);
    m_action->setEnabled(b);
    emit enabled(b);
}

void GuiIconAction::setChecked(bool b)
{
    if (m_button->isChecked() != b)
        m_button->setChecked(b);
    if (m_action->isChecked() != b)
        m_action->setChecked(b);
}

void GuiIconAction::setVisible(bool b)
{
    m_button->setVisible(b);
}

void GuiIconAction::updateTranslation()
{
    const QString text = m_text.text();
    m_button->setToolTip(m_ownToolTip ? m_toolTip.text() : text);
    m_action->setText(text);
}

void GuiIconAction::setToolTip(const Common::TranslatedText& toolTip)
{
    m_toolTip = toolTip;
    m_ownToolTip = true;
    updateTranslation();
}

#include "moc_GuiIconAction.cpp"
