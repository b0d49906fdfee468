#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/stand/editors/AppLayoutsTrProvider.h"
#include "common/shell/translation/TranslatedText.h"
#include "common/shell/translation/TranslationListGetter.h"

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

class GetSetInterface;
class KivoComboBox;
class KivoDoubleSpinBoxStand;
class KivoLabel;
class KivoLineEdit;
class KivoSpinBox;
class QComboBox;
class QFormLayout;

namespace Ryn {

// Base of the parameter forms: rows of a label, a field and the field's unit
// text. Every field's change calls inputChanged(); the unit system reaches
// every field and unit label at once; labels and combo items follow the
// language.
class AbstractLayout : public QWidget
{
    Q_OBJECT
public:
    explicit AbstractLayout(QWidget* parent = nullptr);

    void addLineEditRow(const Common::TranslatedText& label, KivoLineEdit* field,
                        const QStringList& unitTexts);
    void addDoubleSpinBoxRow(const Common::TranslatedText& label, KivoDoubleSpinBoxStand* field,
                             const QStringList& unitTexts);
    void addSpinBoxRow(const Common::TranslatedText& label, KivoSpinBox* field,
                       const QStringList& unitTexts);
    void addComboBoxRow(const Common::TranslatedText& label, KivoComboBox* field,
                        const TranslationListGetter& optionTexts, const QStringList& unitTexts);

    // One-way: fields added later start disabled too.
    void disableFields();
    bool isEditable() const { return m_editable; }
    void setFieldsUnitSystem(UnitSystem unitSystem);
    // Every field shows and answers what it can take (a program the form
    // made up, not one a stand holds).
    void takeShownValues();
    void removeRows(int first, int count);
    void notifyInputChanged();

    int rowCount() const { return m_fields.size(); }
    GetSetInterface* field(int row) const;
    QWidget* fieldWidget(int row) const;
    KivoLabel* unitLabel(int row) const;
    // The label the form shows for the row.
    QString rowLabelText(int row) const;
    const AppLayoutsTrProvider& textProvider() const { return m_textProvider; }
    // Whether a signal's sender is this field's widget.
    static bool isWidget(const QObject* sender, const QWidget* widget) { return sender == widget; }

signals:
    void info(int type, QVariant signal);
    void unitSystemChanged(UnitSystem newSystem);
    void dataChanged();

public slots:
    virtual void inputChanged() = 0;

protected:
    // The width at which every row fits on one line: the widest label beside
    // the widest field, within the form's margins.
    int oneLineRowsWidth() const;
    void changeEvent(QEvent* event) override;

private:
    void addRow(const Common::TranslatedText& label, QWidget* widget, GetSetInterface* field,
                const QStringList& unitTexts);

    bool m_editable = true;
    QFormLayout* m_form;
    QMap<QComboBox*, TranslationListGetter> m_optionLists;
    QVector<Common::TranslatedText> m_rowLabels;
    QVector<GetSetInterface*> m_fields;
    QVector<QWidget*> m_fieldWidgets;
    QVector<KivoLabel*> m_unitLabels;
    AppLayoutsTrProvider m_textProvider;
};

} // namespace Ryn
