/*
 * Builds the settings page in code and leaves the data to the controller. The constructor creates
 * the widgets, sets their texts, then hands the table and the label to the controller, which binds
 * them to the model and the warning. A click on the button goes back to the controller as
 * saveSettings(). The controller is held by reference and must outlive the page's use of it.
 */
#include "app/shell/settings/TabAppConfig.h"

#include "app/shell/settings/ITabAppConfigController.h"
#include "common/data/settings/KivoModelView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ryn {

namespace {
// Limits the whole column, the table in it and any single table section.
constexpr int kColumnWidth = 350;

// The names take the width the longest one asks for and the values the
// rest of the table: two equal columns cut the Polish values ("Domyślny
// systemowy (.)").
void fitNameColumn(QTableView* view)
{
    QHeaderView* header = view->horizontalHeader();
    // Without a model or a second column there is nothing to share out. This also lets
    // retranslate() call here before the controller has attached the model.
    if (!view->model() || header->count() < 2)
        return;
    // Public on the base; the table adds its grid line.
    const QAbstractItemView& cells = *view;
    header->setMaximumSectionSize(kColumnWidth);
    // Fixed keeps the user from dragging the column; its width changes only through
    // resizeSection().
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, cells.sizeHintForColumn(0));
}
} // namespace

TabAppConfig::TabAppConfig(const ITranslationProvider& texts, ITabAppConfigController& controller,
                           QWidget* parent)
    : AbstractGuiTab(Common::TranslatedText(&texts, kTitleKey), parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("Ryn__TabAppConfig"));
    resize(400, 300);
    auto* row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("verticalWidget"));
    column->setMaximumWidth(kColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    m_csvSettings = new Common::KivoModel::KivoModelView(column);
    m_csvSettings->setObjectName(QStringLiteral("csvSettings"));
    m_csvSettings->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_csvSettings->setMaximumWidth(kColumnWidth);
    m_labelCsvMessage = new QLabel(column);
    m_labelCsvMessage->setObjectName(QStringLiteral("labelCsvMessage"));
    m_labelCsvMessage->setWordWrap(true);
    m_saveAppButton = new QPushButton(column);
    m_saveAppButton->setObjectName(QStringLiteral("saveAppButton"));
    layout->addWidget(m_csvSettings);
    layout->addWidget(m_labelCsvMessage);
    layout->addWidget(m_saveAppButton);
    // Takes the spare height, so the table, label and button stay together at the top; the spacer
    // added to the row below does the same for the width.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addWidget(column);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Gives the button its first text, so it has to come after the widgets are created.
    retranslate();

    createTabButton(QString::fromLatin1(kTabIcon));
    m_controller.setSettingsView(m_csvSettings);
    // Measures the names in the model, so it must follow setSettingsView().
    fitNameColumn(m_csvSettings);
    m_controller.setMessageLabel(m_labelCsvMessage);
    connect(m_saveAppButton, &QPushButton::clicked, this, &TabAppConfig::onSaveAppSettingsClicked);
}

void TabAppConfig::retranslate()
{
    m_saveAppButton->setText(tr("Save application settings"));
    // The model's names are read in the new language from now on.
    fitNameColumn(m_csvSettings);
}

void TabAppConfig::onSaveAppSettingsClicked()
{
    m_controller.saveSettings();
}

} // namespace Ryn

#include "moc_TabAppConfig.cpp"
