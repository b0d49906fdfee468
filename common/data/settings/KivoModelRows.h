#pragma once

#include <QVariant>

class QStandardItemModel;
class QString;

namespace Common {
class TranslatedText;
}

namespace Common::KivoModel {

class KivoAbstractItem;

// The rows of a settings table, shared by the wrapper and the self-contained
// view: title rows of one cell, parameter rows of a name and a value item.
// Look-ups take the first row whose value item has the id; an id that no row
// holds finds nothing and changes nothing.
class KivoModelRows
{
public:
    virtual ~KivoModelRows() = default;

    // Gives the item the title look and appends a row of it alone.
    virtual void appendTitleRow(KivoAbstractItem* item) = 0;
    void addTitle(const QString& text);
    void addTitle(const TranslatedText& text);
    // The model takes ownership of the item.
    void addItem(const QString& name, KivoAbstractItem* item);
    void addItem(const TranslatedText& name, KivoAbstractItem* item);

    KivoAbstractItem* item(int id) const;
    int rowOf(int id) const;
    void setValue(int id, const QVariant& value);
    // Invalid for an id that no row holds.
    QVariant value(int id) const;
    // The value item and the name of its row together.
    void setEnabled(int id, bool enabled);
    void enable(int id);
    void disable(int id);

protected:
    explicit KivoModelRows(QStandardItemModel& model);

    QStandardItemModel& rowModel() const { return m_model; }
    static void applyTitleLook(KivoAbstractItem* item);
    void appendTitle(KivoAbstractItem* item);
    // Value item first, then the name (a title row has only the name cell).
    void retranslateRows();

private:
    KivoAbstractItem* itemAt(int row, int column) const;

    QStandardItemModel& m_model;
};

} // namespace Common::KivoModel
