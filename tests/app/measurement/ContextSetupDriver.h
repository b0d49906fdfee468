/*
 * Gives a test access to the editors of an open dialog by the label text of their row. A name is
 * turned into a grid row, then into the widget in one of its columns: 0 for the check box, 1 for
 * the label, 2 for the setting. The lookup runs afresh on each call.
 */
#pragma once

#include "common/data/rows/SettingWidget.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

// Works the open setup dialog of a run context through its widgets: the row
// of a value is found by the name in its label.
class ContextSetupDriver
{
public:
    explicit ContextSetupDriver(QWidget* dialog)
        : m_dialog(dialog)
        , m_grid(dialog->findChild<QGridLayout*>(QStringLiteral("settingsLayout")))
    {
    }

    int rowCount() const { return m_grid ? m_grid->rowCount() : 0; }

    QStringList names() const
    {
        QStringList out;
        // Row 0 is left out here and in row(), so both see the same names.
        for (int r = 1; r < rowCount(); ++r) {
            if (auto* label = qobject_cast<QLabel*>(cell(r, 1)))
                out << label->text();
        }
        return out;
    }

    QCheckBox* check(const QString& name) const { return qobject_cast<QCheckBox*>(cell(row(name), 0)); }
    Common::Widgets::SettingWidget* setting(const QString& name) const
    {
        return qobject_cast<Common::Widgets::SettingWidget*>(cell(row(name), 2));
    }
    template <typename Editor>
    Editor* editor(const QString& name) const
    {
        auto* widget = setting(name);
        return widget ? widget->findChild<Editor*>() : nullptr;
    }

    void press(const char* button) const
    {
        // The argument is the button's object name, not its caption.
        QTest::mouseClick(m_dialog->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

private:
    QWidget* cell(int r, int c) const
    {
        // An unknown name arrives as row -1 and ends as a null widget, which the casts in check()
        // and setting() pass on as null.
        QLayoutItem* item = m_grid && r >= 0 ? m_grid->itemAtPosition(r, c) : nullptr;
        return item ? item->widget() : nullptr;
    }

    int row(const QString& name) const
    {
        // With duplicate labels the topmost row wins.
        for (int r = 1; r < rowCount(); ++r) {
            auto* label = qobject_cast<QLabel*>(cell(r, 1));
            if (label && label->text() == name)
                return r;
        }
        return -1;
    }

    // Not owned: the dialog must outlive this driver.
    QWidget* m_dialog;
    QGridLayout* m_grid;
};
