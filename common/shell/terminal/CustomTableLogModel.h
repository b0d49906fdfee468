#pragma once

#include "common/data/tables/CustomTableFilterModel.h"

namespace Common {

namespace Communication::Encoding {
class IDecoder;
}

// The log's rows as the terminal shows them: times with milliseconds, bytes
// with CR and LF made visible and decoded as terminal text, received rows on a
// lighter grey. Holds at most `limit` records; the oldest go first.
class CustomTableLogModel : public CustomTableFilterModel
{
    Q_OBJECT
public:
    static constexpr int kColumnCount = 5;
    static constexpr int kRecordLimit = 3000;

    explicit CustomTableLogModel(Communication::Encoding::IDecoder& decoder,
                                 int limit = kRecordLimit, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void addRecord(CustomTableRecord* record) override;

private:
    Communication::Encoding::IDecoder& m_decoder;
    int m_limit;
};

} // namespace Common
