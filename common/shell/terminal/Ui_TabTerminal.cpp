#include "common/shell/terminal/Ui_TabTerminal.h"

#include "common/data/widgets/ScrollAreaContentWidth.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

void Ui_TabTerminal::setupUi(QWidget* tab)
{
    if (tab->objectName().isEmpty())
        tab->setObjectName(QStringLiteral("TabTerminal"));
    tab->resize(824, 500);
    tab->setWindowTitle(QStringLiteral("Form"));
    gridLayout = new QGridLayout(tab);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, tab);
    splitter->setObjectName(QStringLiteral("splitter"));
    horizontalLayoutWidget_2 = new QWidget(splitter);
    horizontalLayoutWidget_2->setObjectName(QStringLiteral("horizontalLayoutWidget_2"));
    sendLayout = new QHBoxLayout(horizontalLayoutWidget_2);
    sendLayout->setObjectName(QStringLiteral("sendLayout"));
    sendLayout->setContentsMargins(0, 0, 0, 0);
    logTableView = new QTableView(horizontalLayoutWidget_2);
    logTableView->setObjectName(QStringLiteral("logTableView"));
    // One stop for Tab, which goes on to the command rows; the arrows move
    // through the log.
    logTableView->setTabKeyNavigation(false);
    sendLayout->addWidget(logTableView, 1);
    splitter->addWidget(horizontalLayoutWidget_2);
    // The command rows scroll, so their count never makes the page taller
    // than the window.
    auto* rowsArea = new QScrollArea(splitter);
    rowsArea->setObjectName(QStringLiteral("commandRowsArea"));
    rowsArea->setFrameShape(QFrame::NoFrame);
    rowsArea->setWidgetResizable(true);
    rowsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the rows' fields and buttons (the area scrolls to them),
    // not to the frameless area, which could not show the focus.
    rowsArea->setFocusPolicy(Qt::NoFocus);
    layoutWidget = new QWidget(rowsArea);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    verticalLayout = new QVBoxLayout(layoutWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(2);
    rowsArea->setWidget(layoutWidget);
    splitter->addWidget(rowsArea);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    // Narrow enough to leave the log its columns at the window's default
    // size; a long command scrolls inside its line.
    layoutWidget->setMinimumWidth(200);
    new Common::ScrollAreaContentWidth(rowsArea, layoutWidget);
    serviceWidget = new QWidget(tab);
    serviceWidget->setObjectName(QStringLiteral("serviceWidget"));
    verticalLayout_2 = new QVBoxLayout(serviceWidget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(serviceWidget, 0, 0);
    gridLayout->addWidget(splitter, 0, 1);
}
