#pragma once

#include "app/measurement/gauge/AbstractSimpleDataModel.h"

namespace Ryn::Fg {

class IRunStatistics;

// The run statistics by id: 0 minimum, 1 maximum, 2 sum, 3 average (doubles),
// 4 count (int); any other id the int 0. A sum past the range of a double
// comes as the ExtendedSum it is.
class StatsModel : public AbstractSimpleDataModel
{
    Q_OBJECT
public:
    enum ValueId { Minimum = 0, Maximum = 1, Sum = 2, Average = 3, Count = 4 };

    explicit StatsModel(const IRunStatistics& statistics);

    QVariant value(int valId) const override;

public slots:
    // valueChanged for ids 0 to 4, in that order.
    void refresh();

private:
    const IRunStatistics& m_statistics;
};

} // namespace Ryn::Fg
