#pragma once

#include "common/data/filters/AbstractFilterWidget.h"

class QComboBox;

namespace Common {
namespace Filters {

class NFiltersTrProvider;

// Enumeration column editor over translated value texts, read once at
// construction; builds an EnumFilter on the chosen text.
class TranslationEnumFilterWidget : public AbstractFilterWidget
{
    Q_OBJECT
public:
    // Takes the provider as its child.
    TranslationEnumFilterWidget(NFiltersTrProvider *provider, const TranslationListGetter &values,
                                QWidget *parent = nullptr);

    IFilter *createFilter() const override;

public slots:
    void onIdxChanged();

private:
    TranslationListGetter m_values;
    QComboBox *m_valueCombo;
};

} // namespace Filters
} // namespace Common
