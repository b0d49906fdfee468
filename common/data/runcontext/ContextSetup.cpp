/*
 * Shows the rows a translator builds and has it read them back on saving. Setting the translator
 * builds the rows at once; cancelling closes the dialog without a fetch.
 */
#include "common/data/runcontext/ContextSetup.h"

#include "common/data/runcontext/IWidgetDataTranslator.h"

#include "ui_ContextSetup.h"

namespace Common::UI {

ContextSetup::ContextSetup(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ContextSetup>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonSave, &QPushButton::clicked, this, &ContextSetup::saveClicked);
    connect(m_ui->buttonCancel, &QPushButton::clicked, this, &ContextSetup::cancelClicked);
}

// Defined here because unique_ptr needs the complete Ui::ContextSetup to delete it.
ContextSetup::~ContextSetup() = default;

void ContextSetup::setTranslator(Widgets::IWidgetDataTranslator* translator)
{
    m_translator = translator;
    if (!m_translator)
        return;
    m_translator->setRows(m_rows);
    // The grid must be set before build(), since rows are laid out only as they are added.
    m_rows.setGrid(m_ui->settingsLayout);
    m_translator->build();
}

void ContextSetup::cancelClicked()
{
    close();
}

void ContextSetup::saveClicked()
{
    m_accepted = true;
    if (m_translator)
        m_translator->fetch();
    close();
}

void ContextSetup::changeEvent(QEvent* event)
{
    // Renews the form's own texts; the row labels keep theirs.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

} // namespace Common::UI

#include "moc_ContextSetup.cpp"
