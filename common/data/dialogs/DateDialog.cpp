/*
 * Lets the user pick a date, with the calendar's selection as the only store of the value. The
 * text and variant setters both end in that selection, and both getters read it back. Confirm and
 * Cancel go to the base class, which sets the flag that isConfirmed reports.
 */
#include "common/data/dialogs/DateDialog.h"

#include "common/shell/translation/UiLocale.h"

#include "ui_DateDialog.h"

namespace Common::KivoModel {

DateDialog::DateDialog(QWidget* parent)
    : KivoAbstractDialog(parent)
    , m_ui(std::make_unique<Ui::DateDialog>())
{
    m_ui->setupUi(this);
    // Month and day names in the program's language, not the system's.
    m_ui->calendarWidget->setLocale(uiLocale());
    connect(m_ui->buttonToday, &QPushButton::clicked, this, &DateDialog::todayClicked);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &DateDialog::cancel);
    connect(m_ui->confirmButton, &QPushButton::clicked, this, &DateDialog::confirm);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
DateDialog::~DateDialog() = default;

QString DateDialog::value() const
{
    return m_ui->calendarWidget->selectedDate().toString(QLatin1String(kFormat));
}

bool DateDialog::isConfirmed() const
{
    return confirmed;
}

void DateDialog::setValue(const QString& value)
{
    // "31-02-2024" fits the pattern but is no real date, so it comes out invalid and the earlier
    // selection stays.
    const QDate date = QDate::fromString(value, QLatin1String(kFormat));
    if (date.isValid())
        m_ui->calendarWidget->setSelectedDate(date);
}

QVariant DateDialog::variantValue() const
{
    return m_ui->calendarWidget->selectedDate();
}

void DateDialog::setVariantValue(const QVariant& value)
{
    if (value.type() == QVariant::Date)
        m_ui->calendarWidget->setSelectedDate(value.toDate());
}

void DateDialog::todayClicked()
{
    // The QDate becomes a variant of type Date and so passes the setter's type check.
    setVariantValue(QDate::currentDate());
}

void DateDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_ui->calendarWidget->setLocale(uiLocale());
    }
    KivoAbstractDialog::changeEvent(event);
}

} // namespace Common::KivoModel

#include "moc_DateDialog.cpp"
