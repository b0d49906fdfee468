/*
 * Builds the search tab's widgets and nested layouts in code. setupUi() creates everything, stores
 * the pointers in the public members and ends by calling retranslateUi(), which fills in the
 * button texts. retranslateUi() can run again after a language change, but not before setupUi(),
 * since it uses the button pointers. The widgets belong to their Qt parents, so deleting the tab
 * deletes them too.
 */
#include "common/search/tab/Ui_TabSearching.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Common {

namespace {

constexpr int kButtonPointSize = 12;

// Leaves the text empty, because retranslateUi() sets it. The name becomes the object name, by
// which style sheets and findChild() can reach the button.
QPushButton* flatButton(const char* name, int minimumWidth, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(minimumWidth);
    // This is a copy of the font, so the new size takes effect only through setFont().
    QFont font = button->font();
    font.setPointSize(kButtonPointSize);
    button->setFont(font);
    button->setFlat(true);
    return button;
}

} // namespace

void Ui_TabSearching::setupUi(QWidget* tab)
{
    // A name the caller has already given the tab is kept.
    if (tab->objectName().isEmpty())
        tab->setObjectName(QStringLiteral("TabSearching"));
    tab->resize(900, 594);
    tab->setWindowTitle(QStringLiteral("MainWindow"));

    // Giving the tab to the constructor installs this as the tab's top layout. Layouts created
    // without a parent get their owner when they are added to another layout.
    verticalLayout_3 = new QVBoxLayout(tab);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    tabSearch_2 = new QWidget(tab);
    tabSearch_2->setObjectName(QStringLiteral("tabSearch_2"));
    verticalLayout = new QVBoxLayout(tabSearch_2);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    searchButton = flatButton("searchButton", 150, tabSearch_2);
    stopButton = flatButton("stopButton", 100, tabSearch_2);
    pbSearching = new QProgressBar(tabSearch_2);
    pbSearching->setObjectName(QStringLiteral("pbSearching"));
    pbSearching->setEnabled(false);
    pbSearching->setMinimumHeight(29);
    // The value reads as a percentage: 25 fills a quarter of the bar.
    pbSearching->setRange(0, 100);
    pbSearching->setValue(0);
    pbSearching->setTextVisible(false);
    horizontalLayout->addWidget(searchButton);
    horizontalLayout->addWidget(stopButton);
    horizontalLayout->addWidget(pbSearching);
    verticalLayout->addLayout(horizontalLayout);

    detailsLayout = new QHBoxLayout();
    detailsLayout->setObjectName(QStringLiteral("detailsLayout"));
    teDetails = new QTextEdit(tabSearch_2);
    teDetails->setObjectName(QStringLiteral("teDetails"));
    teDetails->setReadOnly(true);
    // With the minimum and maximum both at 100, the log keeps its height and extra vertical space
    // goes to the table.
    teDetails->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    teDetails->setMinimumHeight(100);
    teDetails->setMaximumHeight(100);
    detailsLayout->addWidget(teDetails);
    verticalLayout->addLayout(detailsLayout);

    tableView = new QTableView(tabSearch_2);
    tableView->setObjectName(QStringLiteral("tableView"));
    // Together with row selection this lets at most one whole row be selected, never single cells.
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->horizontalHeader()->setStretchLastSection(true);
    tableView->verticalHeader()->setVisible(false);
    // The hidden vertical header still sets the row height, here 26 pixels.
    tableView->verticalHeader()->setDefaultSectionSize(26);
    verticalLayout->addWidget(tableView);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // The expanding spacer takes the free width and so pushes the connect button to the right
    // edge.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    connectButton = flatButton("connectButton", 200, tabSearch_2);
    // Keeps the width of 200 from flatButton() and adds a minimum height of 30.
    connectButton->setMinimumSize(200, 30);
    horizontalLayout_2->addWidget(connectButton);
    verticalLayout->addLayout(horizontalLayout_2);

    verticalLayout_2->addWidget(tabSearch_2);
    verticalLayout_3->addLayout(verticalLayout_2);

    retranslateUi(tab);
}

void Ui_TabSearching::retranslateUi(QWidget*)
{
    // The context and the English source text together form the lookup key, so changing either one
    // loses the existing translation. Without a translation the English text is shown.
    searchButton->setText(QCoreApplication::translate("Common::TabSearching", "Search"));
    stopButton->setText(QCoreApplication::translate("Common::TabSearching", "Stop"));
    connectButton->setText(QCoreApplication::translate("Common::TabSearching", "Connect"));
}

} // namespace Common
