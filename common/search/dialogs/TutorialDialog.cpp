/*
 * Builds a dialog of illustrated cabling instructions, with one page for each interface offered in
 * a combo box. The constructor describes the pages as data, sections holding columns of caption
 * and picture, and page() and columnWidget() turn that data into widgets. Texts stay untranslated
 * in the data and pass through tutorialText() when the labels are made. The combo box drives the
 * page stack by index, so entries and pages must keep the same order.
 */
#include "common/search/dialogs/TutorialDialog.h"

#include "common/data/widgets/ScaledPicture.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Common {

namespace {

// Both pointers refer to string literals, so copies of a column are cheap and need no cleanup. The
// caption is the untranslated source text.
struct Column
{
    const char* caption;
    const char* picture;
};

// One titled row of a page; its columns appear from left to right in list order.
struct Section
{
    const char* title;
    QList<Column> columns;
};

// The macro only marks the text for extraction. Its context must match the class whose tr() is
// called in tutorialText(), or the translation would not be found.
const char* const kCableCaption =
    QT_TRANSLATE_NOOP("Common::TutorialDialog", "RS232 cable, scale to computer");

QString tutorialText(const char* source)
{
    return TutorialDialog::tr(source);
}

QWidget* columnWidget(const Column& column, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    auto* caption = new QLabel(tutorialText(column.caption), widget);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    // Five pictures in a row are wider than a small screen: they shrink with
    // the dialog.
    auto* picture = new ScaledPicture(QPixmap(QString::fromLatin1(column.picture)), widget);
    // The resource path doubles as the object name. It is not unique on the Ethernet page, where
    // the twisted pair picture appears twice.
    picture->setObjectName(QString::fromLatin1(column.picture));
    layout->addWidget(caption);
    // The stretch of 1 gives the spare height to the picture rather than to the caption.
    layout->addWidget(picture, 1);
    return widget;
}

// Stacks the sections from top to bottom, each as a bold title over a row of columns. The labels
// and columns are children of the returned widget, and so are deleted with it.
QWidget* page(const char* objectName, const QList<Section>& sections, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(objectName));
    auto* layout = new QVBoxLayout(widget);
    for (const Section& section : sections) {
        auto* title = new QLabel(tutorialText(section.title), widget);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        layout->addWidget(title);
        auto* row = new QHBoxLayout();
        for (const Column& column : section.columns)
            row->addWidget(columnWidget(column, widget));
        layout->addLayout(row);
    }
    layout->addStretch(1);
    return widget;
}

} // namespace

TutorialDialog::TutorialDialog(QWidget* parent)
    : QDialog(parent), m_comboBox(new QComboBox(this)), m_stackedWidget(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("TutorialDialog"));
    resize(1002, 853);
    setWindowTitle(tr("Tutorial"));
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QLabel(tr("How to connect device to computer"), this);
    heading->setObjectName(QStringLiteral("label"));
    QFont font = heading->font();
    font.setPointSize(20);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto* chooser = new QHBoxLayout();
    chooser->setObjectName(QStringLiteral("horizontalLayout"));
    auto* chooseLabel = new QLabel(tr("Choose interface"), this);
    chooseLabel->setObjectName(QStringLiteral("label_2"));
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    // The entries take indexes 0, 1 and 2, matching the order in which the pages are added below.
    // Choosing USB sends 1, which shows the second page.
    m_comboBox->addItems({tr("RS232"), tr("USB"), tr("Ethernet")});
    chooser->addWidget(chooseLabel);
    chooser->addWidget(m_comboBox);
    chooser->addStretch(1);
    layout->addLayout(chooser);

    const Column back = {QT_TR_NOOP("The back of the scale"), ":/Zdjecia/interfejs.jpg"};
    const Column cable = {kCableCaption, ":/Zdjecia/rs232cable.jpg"};
    // Used for two columns of the Ethernet page, one on each side of the switch.
    const Column twisted = {QT_TR_NOOP("Twisted pair with RJ45 plugs"), ":/Zdjecia/rj45_img1.jpg"};
    const char* const computer = QT_TR_NOOP("The back of the computer");
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // A style without a selector also reaches the child widgets, so the pages and their labels
    // turn white too.
    m_stackedWidget->setStyleSheet(QStringLiteral("background: white;"));
    m_stackedWidget->addWidget(page(
        "rs232page",
        {{QT_TR_NOOP("Connecting the scale's RS232 interface to the computer's USB port"),
          {back, cable, {QT_TR_NOOP("RS232 / USB converter"), ":/Zdjecia/konwerter_rs232_usb.jpg"},
           {computer, ":/Zdjecia/port_rs.jpg"}}},
         {QT_TR_NOOP("Connecting the scale's RS232 interface to the computer's COM port"),
          {back, cable, {computer, ":/Zdjecia/port_com_kabel.jpg"}}}},
        m_stackedWidget));
    m_stackedWidget->addWidget(page(
        "usbpage",
        {{QT_TR_NOOP("Connecting the scale's USB interface to the computer's USB port"),
          {{QT_TR_NOOP("USB serial interface"), ":/Zdjecia/usb_gniazdo_wagi.jpg"},
           {QT_TR_NOOP("Cable USB A/USB B"), ":/Zdjecia/kabel_usb.jpg"},
           {computer, ":/Zdjecia/porty_usb.jpg"}}}},
        m_stackedWidget));
    m_stackedWidget->addWidget(page(
        "ethpage",
        {{QT_TR_NOOP("Connecting the scale's Ethernet interface to the computer's Ethernet port "
                     "via switch"),
          {{QT_TR_NOOP("Ethernet serial interface"), ":/Zdjecia/interfejs_ethernet.jpg"},
           twisted,
           {QT_TR_NOOP("Switch"), ":/Zdjecia/switch.jpg"},
           twisted,
           {computer, ":/Zdjecia/porty_ethernet.jpg"}}}},
        m_stackedWidget));
    // Sets the stack alone; the combo box already stands on its first entry after addItems(), so
    // the two agree only while this page is the first.
    m_stackedWidget->setCurrentIndex(Rs232Page);
    layout->addWidget(m_stackedWidget, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_4"));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    // QOverload picks the signal that carries the index, as Qt 5 also has one with the text.
    // Connecting after the setup keeps the change made by addItems() from reaching the stack while
    // it is empty.
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), m_stackedWidget,
            &QStackedWidget::setCurrentIndex);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace Common

#include "moc_TutorialDialog.cpp"
