#pragma once

#include <QIdentityProxyModel>

namespace Common {

// The source table as it is, but a column header ending in a unit shows the
// unit on a second line ("Distance [mm]" reads "Distance" over "[mm]"), so a
// column of short numbers is not widened by its header's one-line width.
class UnitBelowHeaderProxyModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit UnitBelowHeaderProxyModel(QObject* parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
};

} // namespace Common
