#pragma once

#include "common/data/filters/AbstractNumericFilterWidget.h"

class QTime;
class QTimeEdit;

namespace Common {
namespace Filters {

class NFiltersTrProvider;

// Time-of-day column editor; builds a TimeFilter. Starts two hours either side
// of now, on whole seconds.
class TimeFilterWidget : public AbstractNumericFilterWidget
{
    Q_OBJECT
public:
    // Takes the provider as its child.
    explicit TimeFilterWidget(NFiltersTrProvider *provider, QWidget *parent = nullptr);

    IFilter *createFilter() const override;
    void setFormat(const QString &format);

protected:
    void limitLowerToUpper() override;
    void raiseUpperToLower() override;

private:
    // Both ends from one reading of the clock, so a second cannot tick between them.
    TimeFilterWidget(NFiltersTrProvider *provider, QWidget *parent, const QTime &now);

    QTimeEdit *m_lower;
    QTimeEdit *m_upper;
};

} // namespace Filters
} // namespace Common
