/*
 * Builds a form row by row and keeps, beside the form layout, parallel lists of label texts,
 * fields, widgets and unit labels. Index i in each list is row i of the form, so rows must be
 * added and removed in all of them together. The typed add methods connect the field's change
 * signal to inputChanged() and then share addRow(). Unit changes and language changes later walk
 * these lists to update what is shown.
 */
#include "app/stand/editors/AbstractLayout.h"

#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "common/data/widgets/ComboBoxWidth.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoLabel.h"
#include "common/data/widgets/KivoLineEdit.h"
#include "common/data/widgets/KivoSpinBox.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace Ryn {

AbstractLayout::AbstractLayout(QWidget* parent)
    : QWidget(parent)
    , m_form(new QFormLayout(this))
{
    // A long label (Polish ones are) puts its field on the next line rather
    // than squeezing the field and its unit out of a narrow panel.
    m_form->setRowWrapPolicy(QFormLayout::WrapLongRows);
}

// Labels and fields are measured separately, so the widest of each may come from different rows.
// With labels of 80 and 120, fields of 90 and 60, a spacing of 6 and side margins of 9, the result
// is 9 + 120 + 6 + 90 + 9 = 234. A field's width includes its unit label, since both sit in one
// box.
int AbstractLayout::oneLineRowsWidth() const
{
    int labels = 0;
    int fields = 0;
    for (int i = 0; i < m_form->rowCount(); ++i) {
        if (QLayoutItem* label = m_form->itemAt(i, QFormLayout::LabelRole))
            labels = qMax(labels, label->minimumSize().width());
        if (QLayoutItem* field = m_form->itemAt(i, QFormLayout::FieldRole))
            fields = qMax(fields, field->minimumSize().width());
    }
    const QMargins margins = m_form->contentsMargins();
    return margins.left() + labels + m_form->horizontalSpacing() + fields + margins.right();
}

void AbstractLayout::addLineEditRow(const Common::TranslatedText& label, KivoLineEdit* field,
                                    const QStringList& unitTexts)
{
    connect(static_cast<QLineEdit*>(field), &QLineEdit::textChanged, this,
            &AbstractLayout::inputChanged);
    // The field goes in twice because the row keeps it both as a widget and as a GetSetInterface.
    addRow(label, field, field, unitTexts);
}

void AbstractLayout::addDoubleSpinBoxRow(const Common::TranslatedText& label,
                                         KivoDoubleSpinBoxStand* field,
                                         const QStringList& unitTexts)
{
    connect(static_cast<QDoubleSpinBox*>(field),
            QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &AbstractLayout::inputChanged);
    addRow(label, field, field, unitTexts);
}

void AbstractLayout::addSpinBoxRow(const Common::TranslatedText& label, KivoSpinBox* field,
                                   const QStringList& unitTexts)
{
    connect(static_cast<QSpinBox*>(field), QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AbstractLayout::inputChanged);
    addRow(label, field, field, unitTexts);
}

// The combo box is not filled here. Its items should already be present in the order of
// optionTexts, because the width is fitted to them now and a language change rewrites item j with
// text j.
void AbstractLayout::addComboBoxRow(const Common::TranslatedText& label, KivoComboBox* field,
                                    const TranslationListGetter& optionTexts,
                                    const QStringList& unitTexts)
{
    m_optionLists.insert(field, optionTexts);
    // The chosen option is read whole, also in a narrow read-only panel.
    field->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Common::fitComboBoxToEntries(*field);
    connect(static_cast<QComboBox*>(field),
            QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AbstractLayout::inputChanged);
    addRow(label, field, field, unitTexts);
}

// The one place where rows enter the lists; appending to all four here keeps their indexes equal
// to the form's rows. The label is stored untranslated as well, so that its text can be fetched
// again in another language.
void AbstractLayout::addRow(const Common::TranslatedText& label, QWidget* widget,
                            GetSetInterface* field, const QStringList& unitTexts)
{
    auto* box = new QHBoxLayout;
    auto* unit = new KivoLabel(unitTexts, this);
    widget->setEnabled(m_editable);
    box->addWidget(widget);
    box->addWidget(unit);
    m_form->addRow(label.text(), box);
    m_rowLabels.append(label);
    m_fields.append(field);
    m_fieldWidgets.append(widget);
    m_unitLabels.append(unit);
}

void AbstractLayout::disableFields()
{
    m_editable = false;
    for (QWidget* widget : qAsConst(m_fieldWidgets))
        widget->setEnabled(false);
}

void AbstractLayout::setFieldsUnitSystem(UnitSystem unitSystem)
{
    // The unit system travels as a plain int in the variant, and fields and unit labels receive
    // the same value. Only rows present now are reached.
    const QVariant value = QVariant::fromValue(static_cast<int>(unitSystem));
    for (GetSetInterface* field : qAsConst(m_fields))
        field->applyInfo(GetSetInterface::kIndexInfo, value);
    for (KivoLabel* unit : qAsConst(m_unitLabels))
        unit->applyInfo(GetSetInterface::kIndexInfo, value);
}

void AbstractLayout::takeShownValues()
{
    for (GetSetInterface* field : qAsConst(m_fields))
        field->takeShownValue();
}

// Removes at the same index each time, because the rows behind move up. A count past the end is
// harmless: with 5 rows, first 3 and count 4, two rows go and the loop stops when 3 is no longer
// below the size. A negative first removes nothing.
void AbstractLayout::removeRows(int first, int count)
{
    for (int i = 0; i < count && first >= 0 && first < m_fields.size(); ++i) {
        // Must precede removeRow(), which deletes the row's widgets; the cast would otherwise read
        // a deleted object. For a field that is no combo box the key is null and nothing is
        // removed.
        m_optionLists.remove(qobject_cast<QComboBox*>(m_fieldWidgets.at(first)));
        m_form->removeRow(first);
        m_rowLabels.remove(first);
        m_fields.remove(first);
        m_fieldWidgets.remove(first);
        m_unitLabels.remove(first);
    }
}

void AbstractLayout::notifyInputChanged()
{
    inputChanged();
}

GetSetInterface* AbstractLayout::field(int row) const
{
    // A row outside the list gives null instead of an assertion; the two getters below do the
    // same.
    return m_fields.value(row, nullptr);
}

QWidget* AbstractLayout::fieldWidget(int row) const
{
    return m_fieldWidgets.value(row, nullptr);
}

KivoLabel* AbstractLayout::unitLabel(int row) const
{
    return m_unitLabels.value(row, nullptr);
}

QString AbstractLayout::rowLabelText(int row) const
{
    // There is no item for a row out of range, which ends in an empty string.
    QLayoutItem* item = m_form->itemAt(row, QFormLayout::LabelRole);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

void AbstractLayout::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    for (int i = 0; i < m_fields.size(); ++i) {
        QLayoutItem* item = m_form->itemAt(i, QFormLayout::LabelRole);
        if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr)
            label->setText(m_rowLabels.at(i).text());
        auto* combo = qobject_cast<QComboBox*>(m_fieldWidgets.at(i));
        const auto options = m_optionLists.constFind(combo);
        if (combo && options != m_optionLists.constEnd()) {
            // Renaming items leaves the current index alone, so the index signal does not fire and
            // inputChanged() is not called for a mere change of language.
            for (int j = 0; j < combo->count(); ++j)
                combo->setItemText(j, options->text(j));
            // The new texts may be longer or shorter, so the width is fitted again.
            Common::fitComboBoxToEntries(*combo);
        }
    }
}

} // namespace Ryn

#include "moc_AbstractLayout.cpp"
