#include "common/shell/terminal/Ui_TabTerminal.h"

#include <QGridLayout>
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
    splitter = new QSplitter(Qt::Horizontal, tab);
    splitter->setObjectName(QStringLiteral("splitter"));
    horizontalLayoutWidget_2 = new QWidget(splitter);
    horizontalLayoutWidget_2->setObjectName(QStringLiteral("horizontalLayoutWidget_2"));
    sendLayout = new QHBoxLayout(horizontalLayoutWidget_2);
    sendLayout->setObjectName(QStringLiteral("sendLayout"));
    sendLayout->setContentsMargins(0, 0, 0, 0);
    logTableView = new QTableView(horizontalLayoutWidget_2);
    logTableView->setObjectName(QStringLiteral("logTableView"));
    sendLayout->addWidget(logTableView, 1);
    splitter->addWidget(horizontalLayoutWidget_2);
    layoutWidget = new QWidget(splitter);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    verticalLayout = new QVBoxLayout(layoutWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(2);
    splitter->addWidget(layoutWidget);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    layoutWidget->setMinimumWidth(280);
    serviceWidget = new QWidget(tab);
    serviceWidget->setObjectName(QStringLiteral("serviceWidget"));
    verticalLayout_2 = new QVBoxLayout(serviceWidget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(serviceWidget, 0, 0);
    gridLayout->addWidget(splitter, 0, 1);
}
