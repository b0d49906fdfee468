/*
 * Answers every size query with zero and every data or header query with an empty value, whatever
 * the arguments.
 */
#include "common/data/tables/EmptyDataModel.h"

namespace Common {

int EmptyDataModel::rowCount(const QModelIndex &) const
{
    return 0;
}

int EmptyDataModel::columnCount(const QModelIndex &) const
{
    return 0;
}

QVariant EmptyDataModel::data(const QModelIndex &, int) const
{
    return {};
}

QVariant EmptyDataModel::headerData(int, Qt::Orientation, int) const
{
    return {};
}

} // namespace Common
