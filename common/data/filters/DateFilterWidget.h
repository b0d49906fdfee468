#pragma once

#include "common/data/filters/AbstractNumericFilterWidget.h"

class QDate;
class QDateTimeEdit;

namespace Common {
namespace Filters {

class NFiltersTrProvider;

// Date column editor; builds a DateFilter. Starts at the last six months.
class DateFilterWidget : public AbstractNumericFilterWidget
{
    Q_OBJECT
public:
    // Takes the provider as its child.
    explicit DateFilterWidget(NFiltersTrProvider *provider, QWidget *parent = nullptr);

    IFilter *createFilter() const override;
    void setFormat(const QString &format);

protected:
    void limitLowerToUpper() override;
    void raiseUpperToLower() override;
    void changeEvent(QEvent *event) override;

private:
    // Both ends from one reading of the clock, so midnight cannot fall between them.
    DateFilterWidget(NFiltersTrProvider *provider, QWidget *parent, const QDate &today);

    QDateTimeEdit *m_lower;
    QDateTimeEdit *m_upper;
};

} // namespace Filters
} // namespace Common
