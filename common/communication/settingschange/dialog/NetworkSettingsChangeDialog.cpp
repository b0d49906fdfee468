/*
 * Shows a running list of numbered steps above a summary line and keeps the window open while work
 * is going on. addStep() appends a label, and finishStep() extends the newest label with its
 * result, so the two are called in turn. setFinished() clears the busy flag and enables the Close
 * button; until then close requests are refused.
 */
#include "common/communication/settingschange/dialog/NetworkSettingsChangeDialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Common {

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 200;

} // namespace

NetworkSettingsChangeDialog::NetworkSettingsChangeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Common__NetworkSettingsChangeDialog"));
    resize(kWidth, kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMaximumSize(kWidth, kHeight);
    setWindowTitle(QString());

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_changesLayout = new QVBoxLayout();
    m_changesLayout->setObjectName(QStringLiteral("changesLayout"));
    // Nested above the line, so that steps added later stay over the summary and the button.
    verticalLayout->addLayout(m_changesLayout);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(line);
    m_labelSummary = new QLabel(this);
    m_labelSummary->setObjectName(QStringLiteral("labelSummary"));
    m_labelSummary->setWordWrap(true);
    verticalLayout->addWidget(m_labelSummary);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // Stays disabled until setFinished().
    m_closeButton->setEnabled(false);
    verticalLayout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this,
            &NetworkSettingsChangeDialog::onCloseClicked);
}

void NetworkSettingsChangeDialog::addStep(QString name)
{
    auto* label = new QLabel(this);
    // Step names are the program's own texts, never rich text.
    label->setTextFormat(Qt::PlainText);
    m_steps.append(label);
    // The number goes in before the name, so a percent marker inside the name is left alone. The
    // first call with "Disconnecting" gives "1. Disconnecting".
    label->setText(QStringLiteral("%1. %2").arg(m_stepCount + 1).arg(name));
    ++m_stepCount;
    m_changesLayout->addWidget(label);
}

void NetworkSettingsChangeDialog::finishStep(bool success, QString errorText)
{
    // A result may arrive before any step exists, when the change starts without a disconnect; it
    // is dropped.
    if (m_steps.isEmpty())
        return;
    QLabel* last = m_steps.last();
    // The result is appended to the shown text, so "1. Disconnecting" becomes "1. Disconnecting -
    // OK". A second call for the same step would append again.
    QString text = last->text() + QStringLiteral(" - ") + (success ? tr("OK") : tr("Fail"));
    if (!errorText.isEmpty())
        text += QStringLiteral(" - ") + errorText;
    last->setText(text);
}

void NetworkSettingsChangeDialog::setSummary(QString text)
{
    m_labelSummary->setText(text);
}

void NetworkSettingsChangeDialog::setFinished()
{
    m_busy = false;
    m_closeButton->setEnabled(true);
}

QStringList NetworkSettingsChangeDialog::stepTexts() const
{
    QStringList texts;
    // The labels themselves hold the step texts, so results already appended are included.
    for (const QLabel* label : m_steps)
        texts << label->text();
    return texts;
}

QString NetworkSettingsChangeDialog::summary() const
{
    return m_labelSummary->text();
}

void NetworkSettingsChangeDialog::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, and with it the dialog that the running change
    // still reports to.
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void NetworkSettingsChangeDialog::onCloseClicked()
{
    if (!m_busy)
        close();
}

} // namespace Common

#include "moc_NetworkSettingsChangeDialog.cpp"
