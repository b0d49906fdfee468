#pragma once

#include <QObject>
#include <QStandardItemModel>

namespace Common::Communication {
class SearchResultStorage;
}

namespace Common {

// The found-device table: row i always shows the storage's record i, with
// "CON" in the first column of the connected device's row.
class SearchTableModelWrapper : public QObject
{
    Q_OBJECT
public:
    enum Column : int {
        StateColumn = 0,
        InterfaceColumn = 1,
        ModelColumn = 2,
        SerialNumberColumn = 3,
        ProductionDateColumn = 4,
        FirmwareColumn = 5,
        ColumnCount = 6,
    };

    explicit SearchTableModelWrapper(Communication::SearchResultStorage* storage);

    QStandardItemModel* model() { return &m_model; }
    void retranslate();
    bool isEmpty() const { return m_model.rowCount() == 0; }

public slots:
    void onItemsCleared();
    void onItemUpdated(int itemIndex);
    void onNewItemAdded(int itemIndex);
    void onItemConnectionStateChanged(int itemIndex, bool value);

private:
    QStandardItemModel m_model;
    Communication::SearchResultStorage* m_storage;
};

} // namespace Common
