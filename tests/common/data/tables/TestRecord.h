#pragma once

#include "common/data/tables/CustomTableRecord.h"

#include <QVector>

// A row with fixed cells that counts its own destruction, so tests can tell
// who owns it.
class TestRecord : public Common::CustomTableRecord
{
public:
    explicit TestRecord(QVector<QVariant> cells, int *deleted = nullptr, bool editable = false)
        : m_cells(std::move(cells))
        , m_deleted(deleted)
        , m_editable(editable)
    {
    }
    ~TestRecord() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    int columnCount() const override { return m_cells.size(); }
    QVariant value(int column) const override { return m_cells.value(column); }
    bool setValue(int column, const QVariant &value) override
    {
        if (!m_editable || column >= m_cells.size())
            return false;
        m_cells[column] = value;
        return true;
    }

private:
    QVector<QVariant> m_cells;
    int *m_deleted;
    bool m_editable;
};
