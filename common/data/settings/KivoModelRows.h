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
    explicit KivoModelRows(QStandardItemModel& model);

    static void applyTitleLook(KivoAbstractItem* item);
    void appendTitle(KivoAbstractItem* item);
    void addItem(const QString& name, KivoAbstractItem* item);
    void addItem(const TranslatedText& name, KivoAbstractItem* item);

    KivoAbstractItem* item(int id) const;
    int rowOf(int id) const;
    void setValue(int id, const QVariant& value);
    // Invalid for an id that no row holds.
    QVariant value(int id) const;
    void setEnabled(int id, bool enabled);
    void retranslate();

private:
    KivoAbstractItem* itemAt(int row, int column) const;

    QStandardItemModel& m_model;
};

} // namespace Common::KivoModel
