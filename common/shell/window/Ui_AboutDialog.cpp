/*
 * Builds the contents of a dialog that the caller already has, in one call to setupUi. The
 * pointers in Ui_AboutDialog are not set before that call; afterwards they refer to objects that
 * belong to the dialog and its layouts, so they must not be used once the dialog is gone. The
 * texts are plain literals that do not pass through translation.
 */
#include "common/shell/window/Ui_AboutDialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_AboutDialog::setupUi(QDialog* dialog)
{
    // A name the caller has already given is kept, so lookups and style rules that use it still
    // match.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AboutDialog"));
    dialog->resize(400, 300);
    dialog->setWindowTitle(QStringLiteral("Dialog"));

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Made without a parent; the addLayout call further down hands it to the dialog's layout,
    // which then owns it.
    hLayoutMain = new QHBoxLayout;
    hLayoutMain->setObjectName(QStringLiteral("hLayoutMain"));

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumSize(20, 0);
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    labelLogoSide = new QLabel(QStringLiteral("logoSide"), widget);
    labelLogoSide->setObjectName(QStringLiteral("labelLogoSide"));
    verticalLayout_2->addWidget(labelLogoSide);
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer);
    hLayoutMain->addWidget(widget);

    vLayoutContent = new QVBoxLayout;
    vLayoutContent->setObjectName(QStringLiteral("vLayoutContent"));
    labelInfo = new QLabel(QStringLiteral("info"), dialog);
    labelInfo->setObjectName(QStringLiteral("labelInfo"));
    QFont font = labelInfo->font();
    font.setKerning(true);
    labelInfo->setFont(font);
    labelInfo->setWordWrap(true);
    labelInfo->setScaledContents(false);
    vLayoutContent->addWidget(labelInfo);
    labelLogoBottom = new QLabel(QStringLiteral("logo"), dialog);
    labelLogoBottom->setObjectName(QStringLiteral("labelLogoBottom"));
    labelLogoBottom->setAlignment(Qt::AlignCenter);
    vLayoutContent->addWidget(labelLogoBottom);
    hLayoutMain->addLayout(vLayoutContent);
    // Index 1 is the text column, added after the side widget at index 0, so extra width goes to
    // the text.
    hLayoutMain->setStretch(1, 1);
    verticalLayout->addLayout(hLayoutMain);

    verticalSpacer_2 = new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer_2);

    hLayoutButton = new QHBoxLayout;
    hLayoutButton->setObjectName(QStringLiteral("hLayoutButton"));
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    hLayoutButton->addItem(horizontalSpacer);
    okButton = new QPushButton(QStringLiteral("OK"), dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    hLayoutButton->addWidget(okButton);
    verticalLayout->addLayout(hLayoutButton);

    // Must stay last: it matches slots named like on_okButton_clicked against child objects by
    // name, so the children have to exist and be named already.
    QMetaObject::connectSlotsByName(dialog);
}
