#pragma once

#include "common/shell/translation/TranslatedText.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QToolButton>

class QIcon;

// One command shown twice: as a tool button and as a menu entry. Clicking the
// one or choosing the other emits clicked(); both follow one enabled and,
// when checkable, one checked state.
class GuiIconAction : public QObject
{
    Q_OBJECT
public:
    // The button is made a child of parent when parent is a widget, the menu
    // action a child of parent; both are normally re-parented by their user.
    GuiIconAction(const QIcon& icon, const Common::TranslatedText& text, QObject* parent = nullptr);
    // Deletes the button and the action only when nothing else owns them.
    ~GuiIconAction() override;

    QToolButton* button() const { return m_button; }
    QAction* action() const { return m_action; }

signals:
    void toggled(bool checked);
    void clicked();
    void enabled(bool isEnabled);

public slots:
    void setCheckable(bool b);
    void setEnabled(bool b);
    void setChecked(bool b);
    // The button only: the menu entry keeps its visibility.
    void setVisible(bool b);
    void updateTranslation();

public:
    // The button's tool tip when it says more than the text.
    void setToolTip(const Common::TranslatedText& toolTip);

private:
    QPointer<QToolButton> m_button;
    QPointer<QAction> m_action;
    Common::TranslatedText m_text;
    Common::TranslatedText m_toolTip;
    bool m_ownToolTip = false;
};
