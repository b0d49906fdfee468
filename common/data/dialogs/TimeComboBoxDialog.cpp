/*
 * Turns three lists and an AM/PM flag into a time and back. A row's index, not its text, carries
 * the number, so the order in which the constructor fills the lists must match the sums in
 * chosenTime and applyTime. Setters go through applyTime and getters through chosenTime, both in
 * either hour mode.
 */
#include "common/data/dialogs/TimeComboBoxDialog.h"

#include "ui_TimeComboBoxDialog.h"

#include <algorithm>

namespace Common::KivoModel {

namespace {

// Row i holds the number i padded to two digits, so row 7 reads "07".
void fillTwoDigits(QComboBox* box, int count)
{
    for (int i = 0; i < count; ++i)
        box->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
}

} // namespace

TimeComboBoxDialog::TimeComboBoxDialog(bool twelveHour, QWidget* parent)
    : KivoAbstractDialog(parent)
    , m_ui(std::make_unique<Ui_TimeComboBoxDialog>())
    , twelveHour(twelveHour)
{
    m_ui->setupUi(this);
    if (twelveHour) {
        // "12" comes first so that the row index equals the hour modulo 12.
        m_ui->comboBoxHours->addItem(QStringLiteral("12"));
        for (int h = 1; h < 12; ++h)
            m_ui->comboBoxHours->addItem(QString::number(h));
    } else {
        for (int h = 0; h < 24; ++h)
            m_ui->comboBoxHours->addItem(QString::number(h));
    }
    fillTwoDigits(m_ui->comboBoxMinutes, 60);
    fillTwoDigits(m_ui->comboBoxSeconds, 60);
    // Also gives the button its first text.
    setPm(false);
    m_ui->buttonAmPm->setVisible(twelveHour);

    connect(m_ui->buttonNow, &QPushButton::clicked, this, [this] { applyTime(QTime::currentTime()); });
    connect(m_ui->buttonAmPm, &QPushButton::clicked, this, &TimeComboBoxDialog::togglePm);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &TimeComboBoxDialog::cancel);
    connect(m_ui->confirmButton, &QPushButton::clicked, this, &TimeComboBoxDialog::confirm);
}

TimeComboBoxDialog::~TimeComboBoxDialog() = default;

QString TimeComboBoxDialog::value() const
{
    return chosenTime().toString(QLatin1String(kFormat));
}

bool TimeComboBoxDialog::isConfirmed() const
{
    return confirmed;
}

void TimeComboBoxDialog::setValue(const QString& value)
{
    // Text that does not parse gives an invalid time, which applyTime ignores.
    applyTime(QTime::fromString(value, QLatin1String(kFormat)));
}

QVariant TimeComboBoxDialog::variantValue() const
{
    return chosenTime();
}

void TimeComboBoxDialog::setVariantValue(const QVariant& value)
{
    if (value.type() == QVariant::Time)
        applyTime(value.toTime());
}

// In 12-hour mode row 3 with PM gives 3 + 12 = 15, while row 0 ("12") gives 0 with AM and 12 with
// PM. A list without a selection has index -1 and counts as 0.
QTime TimeComboBoxDialog::chosenTime() const
{
    const int index = std::max(0, m_ui->comboBoxHours->currentIndex());
    const int hour = twelveHour ? std::min(index, 11) + (pm ? 12 : 0) : std::min(index, 23);
    const int minute = std::clamp(m_ui->comboBoxMinutes->currentIndex(), 0, 59);
    const int second = std::clamp(m_ui->comboBoxSeconds->currentIndex(), 0, 59);
    return QTime(hour, minute, second, 0);
}

// 15:30 sets PM and hour row 15 % 12 = 3; midnight sets AM and row 0, shown as "12". In 24-hour
// mode the hour is the row, and the flag is set but not used by chosenTime.
void TimeComboBoxDialog::applyTime(const QTime& time)
{
    if (!time.isValid())
        return;
    setPm(time.hour() >= 12);
    const int hour = std::clamp(time.hour(), 0, 23);
    m_ui->comboBoxHours->setCurrentIndex(twelveHour ? hour % 12 : hour);
    m_ui->comboBoxMinutes->setCurrentIndex(std::clamp(time.minute(), 0, 59));
    m_ui->comboBoxSeconds->setCurrentIndex(std::clamp(time.second(), 0, 59));
}

// The flag changes only here after construction, so the button's text is updated with it.
void TimeComboBoxDialog::setPm(bool value)
{
    pm = value;
    m_ui->buttonAmPm->setText(pm ? QStringLiteral("PM") : QStringLiteral("AM"));
}

void TimeComboBoxDialog::togglePm()
{
    setPm(!pm);
}

void TimeComboBoxDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    KivoAbstractDialog::changeEvent(event);
}

} // namespace Common::KivoModel

#include "moc_TimeComboBoxDialog.cpp"
