#pragma once

#include "common/data/filters/AbstractFilterWidget.h"

class QLineEdit;

namespace Common {
namespace Filters {

class NFiltersTrProvider;

// Text column editor; builds a StringFilter from the operator and the pattern.
class StringFilterWidget : public AbstractFilterWidget
{
    Q_OBJECT
public:
    // Takes the provider as its child.
    explicit StringFilterWidget(NFiltersTrProvider *provider, QWidget *parent = nullptr);

    IFilter *createFilter() const override;

public slots:
    void textChanged();

private:
    QLineEdit *m_edit;
};

} // namespace Filters
} // namespace Common
