/*
 * Finds the KivoAbstractItem behind a cell and lets it create, fill, read and destroy its own
 * editor; the delegate itself only formats times and dates for display. Cells with no such item
 * get no editor. An editor that wants to end the edit by itself goes through commitAndCloseEditor.
 */
#include "common/data/settings/NKivoPropertiesDelegate.h"

#include "common/data/settings/KivoAbstractItem.h"
#include "common/shell/translation/UiLocale.h"

#include <QDate>
#include <QStandardItemModel>
#include <QTime>

namespace Common::KivoModel {

namespace {

// Letters in single quotes are printed as they stand; h, m and s outside them become numbers
// without leading zeros.
const QString kTimeFormat = QStringLiteral("h'h' m'min' s'sec'");

} // namespace

NKivoPropertiesDelegate::NKivoPropertiesDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

KivoAbstractItem* NKivoPropertiesDelegate::itemOf(const QModelIndex& index)
{
    // An index without a model, or from a model of another class such as a proxy, gives null here,
    // and the callers then treat the cell as having no item.
    const auto* model = qobject_cast<const QStandardItemModel*>(index.model());
    if (model == nullptr)
        return nullptr;
    return dynamic_cast<KivoAbstractItem*>(model->itemFromIndex(index));
}

QWidget* NKivoPropertiesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex& index) const
{
    KivoAbstractItem* item = itemOf(index);
    if (item == nullptr)
        return nullptr;
    // The base class makes this method const, while the item is handed a non-const delegate, hence
    // the cast.
    return item->createEditor(parent, index, const_cast<NKivoPropertiesDelegate*>(this));
}

void NKivoPropertiesDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (KivoAbstractItem* item = itemOf(index))
        item->destroyEditor(editor);
    else
        QStyledItemDelegate::destroyEditor(editor, index);
}

void NKivoPropertiesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (KivoAbstractItem* item = itemOf(index))
        item->setEditorData(editor);
}

void NKivoPropertiesDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                           const QModelIndex& index) const
{
    if (KivoAbstractItem* item = itemOf(index))
        item->setModelData(editor);
}

QString NKivoPropertiesDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (value.userType() == QMetaType::QTime)
        return value.toTime().toString(kTimeFormat);
    // In the program's language, not the view's (the system's) locale.
    if (value.userType() == QMetaType::QDate)
        return uiLocale().toString(value.toDate(), QLocale::ShortFormat);
    return QStyledItemDelegate::displayText(value, locale);
}

void NKivoPropertiesDelegate::commitAndCloseEditor()
{
    // sender() is set only while a signal is being delivered, so this slot has to be connected to
    // a signal of the editor widget itself.
    auto* editor = qobject_cast<QWidget*>(sender());
    // The value is committed first, because closing lets the view dispose of the editor.
    emit commitData(editor);
    emit closeEditor(editor);
}

} // namespace Common::KivoModel

#include "moc_NKivoPropertiesDelegate.cpp"
