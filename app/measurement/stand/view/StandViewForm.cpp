/*
 * Builds the widgets and layouts of the stand page and gives them their texts. setupUi sets a
 * scrolling program column, with the buttons under it, next to a splitter, and ends by calling
 * retranslateUi, which can run again after a language change. The two plot layouts are left empty
 * here, and the controls panel gets no text from this form.
 */
#include "app/measurement/stand/view/StandViewForm.h"

#include "app/measurement/stand/AppControls.h"
#include "app/shell/ScrollArea.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace Ryn::Stand {

namespace {

constexpr int kDesignWidth = 872;
constexpr int kDesignHeight = 594;
constexpr int kButtonPointSize = 12;
constexpr int kButtonWeight = 75;
constexpr int kTableMinWidth = 250;
constexpr int kTableMaxWidth = 1000;
constexpr int kProgramCount = 5;

// Looks the text up at each call, so running retranslateUi again picks up the translators
// installed by then. Without a match Qt returns the source text.
QString text(const char* source)
{
    return QCoreApplication::translate("CTabStandView", source);
}

QPushButton* bigButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    QFont font = button->font();
    font.setPointSize(kButtonPointSize);
    font.setWeight(kButtonWeight);
    button->setFont(font);
    return button;
}

} // namespace

// Call it once, before retranslateUi or any use of the fields, which are null until then. The
// widget must not have a layout yet, since Qt keeps the first one.
void StandViewForm::setupUi(QWidget* widget)
{
    widget->resize(kDesignWidth, kDesignHeight);
    horizontalLayout_3 = new QHBoxLayout(widget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    // The program choice, its controls and its panel scroll up and down when
    // the panel is taller than the page; the three buttons stay in view below.
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("mainColumn"));
    mainLayout = new QVBoxLayout(column);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto* programColumn = new QVBoxLayout;
    programColumn->addWidget(Ryn::verticalScrollArea(column, widget), 1);
    horizontalLayout_3->addLayout(programColumn);

    appRow = new QHBoxLayout;
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    appBox = new QComboBox(widget);
    appBox->setObjectName(QStringLiteral("appBox"));
    // The names come later from retranslateUi, but the items must exist before an index is set:
    // with five of them, kManualProgram (4) is the last.
    for (int i = 0; i < kProgramCount; ++i)
        appBox->addItem(QString());
    appBox->setCurrentIndex(kManualProgram);
    appRow->addWidget(label);
    appRow->addWidget(appBox, 1);
    // Adding the row to this layout makes the label and the box children of the column, so they
    // scroll with it although they were created on the page.
    mainLayout->addLayout(appRow);
    appControls = new AppControls(widget);
    appControls->setObjectName(QStringLiteral("appControls"));
    // The program row is item 0 and the controls are item 1, so a panel inserted at kPanelPosition
    // (2) lands right below them and moves the stretch to 3.
    mainLayout->addWidget(appControls);

    verticalLayout_3 = new QVBoxLayout;
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    startButton = bigButton(widget, "startButton");
    stopButton = bigButton(widget, "stopButton");
    redButton = bigButton(widget, "redButton");
    verticalLayout_3->addWidget(startButton);
    verticalLayout_3->addWidget(stopButton);
    verticalLayout_3->addWidget(redButton);
    // Panels go in above the stretch, which keeps them at the top.
    mainLayout->addStretch(1);
    programColumn->addLayout(verticalLayout_3);

    // Beside the program column the plots stand over the results table; the
    // user drags the split between them.
    splitter = new QSplitter(Qt::Vertical, widget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    horizontalLayout_3->addWidget(splitter, 1);

    auto* plots = new QWidget(splitter);
    plots->setObjectName(QStringLiteral("plots"));
    verticalLayout = new QVBoxLayout(plots);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    timeLayout = new QVBoxLayout;
    timeLayout->setObjectName(QStringLiteral("timeLayout"));
    distanceLayout = new QVBoxLayout;
    distanceLayout->setObjectName(QStringLiteral("distanceLayout"));
    verticalLayout->addLayout(timeLayout, 1);
    verticalLayout->addLayout(distanceLayout, 1);

    tableView = new QTableView(splitter);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setMinimumWidth(kTableMinWidth);
    tableView->setMaximumWidth(kTableMaxWidth);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One stop for Tab; the arrows move from row to row.
    tableView->setTabKeyNavigation(false);
    // addWidget moves a widget that is already in the splitter to its end, so the order of these
    // two calls puts the plots on top.
    splitter->addWidget(plots);
    splitter->addWidget(tableView);
    retranslateUi();
}

void StandViewForm::retranslateUi()
{
    label->setText(text("Application:"));
    // The position is the program index, so "Manual" must stay at kManualProgram. Renaming items
    // in place keeps the current choice.
    const char* const names[kProgramCount] = {"Peak", "Cycle", "Step", "Advanced", "Manual"};
    for (int i = 0; i < kProgramCount; ++i)
        appBox->setItemText(i, text(names[i]));
    startButton->setText(text("Start"));
    stopButton->setText(text("Stop"));
    redButton->setText(text("Reset"));
}

} // namespace Ryn::Stand
