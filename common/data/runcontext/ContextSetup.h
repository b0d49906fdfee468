#pragma once

#include "common/data/rows/ItemGrid.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ContextSetup;
}

namespace Common::Widgets {
class IWidgetDataTranslator;
}

namespace Common::UI {

// The setup dialog of a run context: a grid of rows that its translator
// builds, "Confirm" (the translator reads the rows back) and "Cancel".
class ContextSetup : public QDialog
{
    Q_OBJECT
public:
    explicit ContextSetup(QWidget* parent = nullptr);
    ~ContextSetup() override;

    void setTranslator(Widgets::IWidgetDataTranslator* translator);
    bool isAccepted() const { return m_accepted; }

private slots:
    void cancelClicked();
    void saveClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool m_accepted = false;
    std::unique_ptr<Ui::ContextSetup> m_ui;
    Widgets::ItemGrid m_rows;
    Widgets::IWidgetDataTranslator* m_translator = nullptr;
};

} // namespace Common::UI
