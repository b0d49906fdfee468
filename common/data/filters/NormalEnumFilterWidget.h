#pragma once

#include "common/data/filters/AbstractFilterWidget.h"

#include <QPair>
#include <QString>
#include <QVector>

class QComboBox;

namespace Common {
namespace Filters {

class NFiltersTrProvider;

// Enumeration column editor over plain value texts; builds an EnumFilter on
// the chosen text.
class NormalEnumFilterWidget : public AbstractFilterWidget
{
    Q_OBJECT
public:
    // Takes the provider as its child.
    NormalEnumFilterWidget(NFiltersTrProvider *provider, const QVector<QPair<QString, int>> &items,
                           QWidget *parent = nullptr);

    IFilter *createFilter() const override;

public slots:
    void onIdxChanged();

private:
    QVector<QPair<QString, int>> m_items;
    QComboBox *m_valueCombo;
};

} // namespace Filters
} // namespace Common
