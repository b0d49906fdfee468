/*
 * Mirrors the search result storage into a Qt item model that a table view can show. The storage's
 * signals drive it: a new record appends a row, an update rewrites that row's texts, and clearing
 * removes the rows. The connected mark arrives separately through onItemConnectionStateChanged(),
 * because it is not part of a record. Rows are addressed by storage index, so they must never be
 * sorted or removed singly in the model.
 */
#include "common/search/tab/SearchTableModelWrapper.h"

#include "common/modules/UnreachableReasons.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/tab/SearchTableTrProvider.h"

#include <QMap>

namespace Common {

namespace {

const QString kConnectedMark = QStringLiteral("CON");

// Column texts of a record; the state column only for a new row, so that a
// rewrite keeps the connected mark.
QMap<int, QString> rowTexts(const Communication::DeviceConnectionInfo& item, bool newRow)
{
    // Both branches fill the same five columns. The unreachable one inserts empty texts instead of
    // leaving columns out, because onItemUpdated() writes only the columns in the map and would
    // otherwise leave the old serial number or firmware standing.
    QMap<int, QString> texts;
    texts.insert(SearchTableModelWrapper::InterfaceColumn, item.connection.toString());
    if (Communication::isReachable(item.unreachableReasons)) {
        texts.insert(SearchTableModelWrapper::ModelColumn, item.device.model);
        texts.insert(SearchTableModelWrapper::SerialNumberColumn, item.device.serialNumber);
        texts.insert(SearchTableModelWrapper::ProductionDateColumn, item.device.productionDate);
        texts.insert(SearchTableModelWrapper::FirmwareColumn, item.device.firmware);
    } else {
        const SearchTableTrProvider provider;
        texts.insert(SearchTableModelWrapper::ModelColumn,
                     provider.translate(SearchTableTrProvider::NotReachable));
        texts.insert(SearchTableModelWrapper::SerialNumberColumn, QString());
        texts.insert(SearchTableModelWrapper::ProductionDateColumn, QString());
        texts.insert(SearchTableModelWrapper::FirmwareColumn, QString());
    }
    if (newRow)
        texts.insert(SearchTableModelWrapper::StateColumn, QString());
    return texts;
}

} // namespace

SearchTableModelWrapper::SearchTableModelWrapper(Communication::SearchResultStorage* storage)
    : m_storage(storage)
{
    connect(m_storage, &Communication::SearchResultStorage::cleared, this,
            &SearchTableModelWrapper::onItemsCleared);
    connect(m_storage, &Communication::SearchResultStorage::itemUpdated, this,
            &SearchTableModelWrapper::onItemUpdated);
    connect(m_storage, &Communication::SearchResultStorage::newItemAdded, this,
            &SearchTableModelWrapper::onNewItemAdded);
}

void SearchTableModelWrapper::retranslate()
{
    const SearchTableTrProvider texts;
    QStringList labels;
    // The column number doubles as the translation key, so Column and the provider's Key must
    // agree from 0 to 5.
    for (int column = StateColumn; column < ColumnCount; ++column)
        labels << texts.translate(column);
    m_model.setHorizontalHeaderLabels(labels);
}

void SearchTableModelWrapper::onItemsCleared()
{
    // Dropping the rows keeps the columns and their headers, which clear() would remove as well.
    m_model.setRowCount(0);
}

void SearchTableModelWrapper::onItemUpdated(int itemIndex)
{
    const auto item = m_storage->itemAt(itemIndex);
    if (!item || itemIndex < 0 || itemIndex >= m_model.rowCount())
        return;
    const QMap<int, QString> texts = rowTexts(*item, false);
    // Each cell exists, since onNewItemAdded() fills all six columns of a row.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        m_model.item(itemIndex, it.key())->setText(it.value());
}

void SearchTableModelWrapper::onNewItemAdded(int itemIndex)
{
    const auto item = m_storage->itemAt(itemIndex);
    if (!item)
        return;
    const QString toolTip = Communication::unreachableReasonText(item->unreachableReasons);
    // The index only selects the record; the row always goes to the end. With two rows present the
    // new one is row 2, which matches the storage as long as records are announced in order.
    const int row = m_model.rowCount();
    m_model.setRowCount(row + 1);
    const QMap<int, QString> texts = rowTexts(*item, true);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        auto* cell = new QStandardItem();
        // The model takes ownership of the cell.
        m_model.setItem(row, it.key(), cell);
        cell->setEditable(false);
        cell->setToolTip(toolTip);
        cell->setText(it.value());
    }
}

void SearchTableModelWrapper::onItemConnectionStateChanged(int itemIndex, bool value)
{
    // An index outside the table, such as -1, is ignored.
    if (itemIndex < 0 || itemIndex >= m_model.rowCount())
        return;
    m_model.item(itemIndex, StateColumn)->setText(value ? kConnectedMark : QString());
}

} // namespace Common

#include "moc_SearchTableModelWrapper.cpp"
