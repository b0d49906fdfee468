/*
 * Fills the operator combo and turns what happens to the editor into signals that carry its column
 * index. A combo change passes through the virtual onOperatorChanged(), so a subclass can adjust
 * its value editors before the change is announced. The index is 0 until setIndex() is called, so
 * that call has to come before the signals are used to tell columns apart.
 */
#include "common/data/filters/AbstractFilterWidget.h"

#include "ui_AbstractFilterWidget.h"

#include <QEvent>

namespace Common {
namespace Filters {

AbstractFilterWidget::AbstractFilterWidget(const TranslationListGetter &operatorTexts, QWidget *parent)
    : QWidget(parent)
    , m_operatorTexts(operatorTexts)
    , m_ui(std::make_unique<Ui::AbstractFilterWidget>())
{
    m_ui->setupUi(this);
    m_ui->chooseOptionCombo->addItems(m_operatorTexts.texts());
    m_ui->label->clear();
    // Connected after the combo is filled, because adding items to an empty combo moves its index
    // from -1 to 0, which would announce a change during construction.
    connect(m_ui->chooseOptionCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(onComboChanged(int)));
    connect(m_ui->xButton, &QToolButton::clicked, this, &AbstractFilterWidget::xButtonClicked);
}

AbstractFilterWidget::~AbstractFilterWidget() = default;

void AbstractFilterWidget::setLabelText(const QString &text)
{
    m_ui->label->setText(text);
}

void AbstractFilterWidget::setIndex(int index)
{
    m_index = index;
}

int AbstractFilterWidget::currentOperatorIndex() const
{
    return m_ui->chooseOptionCombo->currentIndex();
}

void AbstractFilterWidget::xButtonClicked()
{
    // Hiding a visible editor runs hideEvent(), so filterChanged goes out before xClicked.
    hide();
    emit xClicked(m_index);
}

void AbstractFilterWidget::onComboChanged(int)
{
    onOperatorChanged();
}

void AbstractFilterWidget::onOperatorChanged()
{
    emitFilterChanged();
}

void AbstractFilterWidget::addValueWidget(QWidget *widget)
{
    m_ui->valueWidgetsLayout->addWidget(widget);
}

void AbstractFilterWidget::emitFilterChanged()
{
    emit filterChanged(m_index);
}

// Switching an editor on or off always announces its column.
void AbstractFilterWidget::showEvent(QShowEvent *event)
{
    emitFilterChanged();
    QWidget::showEvent(event);
}

void AbstractFilterWidget::hideEvent(QHideEvent *event)
{
    emitFilterChanged();
    QWidget::hideEvent(event);
}

void AbstractFilterWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Renaming the items in place keeps the chosen operator, which clearing and refilling the
    // combo would lose.
    QComboBox *combo = m_ui->chooseOptionCombo;
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, m_operatorTexts.text(i));
}

} // namespace Filters
} // namespace Common

#include "moc_AbstractFilterWidget.cpp"
