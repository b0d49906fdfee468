/*
 * Sets a column title, naming the display role because setHeaderData() defaults to the edit role.
 */
#include "common/shell/HeaderText.h"

#include <QAbstractItemModel>

namespace Common {

void setHorizontalHeaderText(QAbstractItemModel* model, int section, const QString& text)
{
    model->setHeaderData(section, Qt::Horizontal, QVariant(text), Qt::DisplayRole);
}

} // namespace Common
