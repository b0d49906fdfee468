/*
 * Fills the generated form with the program's name, version, description and licence notes, then
 * sizes the info label to its wrapped text. The texts are read once, in the constructor, so a
 * dialog that is already open keeps its language and a new one has to be built after a switch.
 */
#include "common/shell/window/AboutDialog.h"

#include "common/data/files/Html.h"
#include "common/shell/translation/TranslatedText.h"
#include "common/shell/window/Ui_AboutDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace Common {

namespace {

constexpr int kLogoSize = 100;
constexpr int kInfoPointSize = 9;
// Serves both as the label's minimum width and as the width its height is computed for; the two
// must agree or the text no longer fits.
constexpr int kInfoWidth = 360;
const char* const kQwtAddress = "https://qwt.sourceforge.io";
const char* const kLogoResource = ":/varnek-logo.svg";

QString title()
{
    return AboutDialog::tr("About") + QLatin1Char(' ') + QCoreApplication::applicationName();
}

} // namespace

AboutDialog::AboutDialog(const TranslatedText& description, QWidget* parent)
    : QDialog(parent), m_ui(new Ui_AboutDialog)
{
    m_ui->setupUi(this);

    QPalette background = palette();
    background.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    setPalette(background);
    setAutoFillBackground(true);

    // Font, format and text must all be in place before heightForWidth() is asked at the end,
    // since each changes how the lines wrap.
    QFont font = m_ui->labelInfo->font();
    font.setFamily(QStringLiteral("Segoe UI"));
    font.setPointSize(kInfoPointSize);
    m_ui->labelInfo->setFont(font);
    m_ui->labelInfo->setOpenExternalLinks(true);
    m_ui->labelInfo->setTextFormat(Qt::RichText);
    setWindowTitle(title());
    m_ui->labelInfo->setText(infoText(description.text()));

    // Fits the logo inside the square without distortion: a 200 x 50 image becomes 100 x 25.
    const QPixmap logo = QPixmap(QString::fromLatin1(kLogoResource))
                             .scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_ui->labelLogoBottom->setPixmap(logo);
    m_ui->widget->hide();
    m_ui->labelLogoBottom->show();

    connect(m_ui->okButton, &QPushButton::clicked, this, &AboutDialog::onOkClicked);
    // The wrapped text decides the height; the form's 400 x 300 would clip it.
    m_ui->labelInfo->setMinimumSize(kInfoWidth, m_ui->labelInfo->heightForWidth(kInfoWidth));
}

AboutDialog::~AboutDialog()
{
    // Frees only the form's struct of pointers; the widgets are children of the dialog.
    delete m_ui;
}

QString AboutDialog::infoText(const QString& description)
{
    const QString br = QStringLiteral("<br>");
    const QString app = QCoreApplication::applicationName();
    // Without a stored "Version" value this is empty and only the word is shown.
    const QString version = QSettings().value(QStringLiteral("Version")).toString();
    QString text;
    text += QStringLiteral("<b><big>") + title() + QStringLiteral("</big></b>") + br + br;
    text += tr("Version") + QLatin1Char(' ') + version + br + br;
    // The description is placed in the rich text as it is, so tags in it take effect.
    text += description + br + br;
    // The braces are shown literally; nothing replaces them with a real path.
    text += app + QLatin1Char(' ') + tr("is based in part on the work of the Qwt project") + QLatin1Char(':') + br
            + Html::link(QString::fromLatin1(kQwtAddress)) + br
            + QStringLiteral("<tt>{Install Location}/licenses/Qwt_license.txt</tt>") + br + br;
    text += app + QLatin1Char(' ') + tr("uses Qt under LGPLv3 license:") + br
            + QStringLiteral("<tt>{Install Location}/licenses/Qt_license.txt</tt>") + br + br;
    text += tr("More information about Qt:") + br + QStringLiteral("<tt>About > About Qt</tt>") + br + br;
    // Reports are laid out and printed by the program's own code.
    text += app + QLatin1Char(' ') + tr("prints its reports with its own report layer, built on Qt.") + br;
    text += QStringLiteral("<hr>");
    return text;
}

void AboutDialog::onOkClicked()
{
    accept();
}

} // namespace Common

#include "moc_AboutDialog.cpp"
