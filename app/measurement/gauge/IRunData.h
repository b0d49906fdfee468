/*
 * Joins the separate roles of a run, such as taking samples, reading rows, clearing and offering a
 * table model, into one type. Code that needs a single role can take the narrower base, as the CSV
 * exporter does with IDataInterface.
 */
#pragma once

#include "app/measurement/gauge/IDataInterface.h"
#include "app/measurement/gauge/IForceAppendable.h"
#include "common/data/plots/IClearable.h"
#include "common/data/tables/IModelGetterFull.h"
#include "common/shell/close/IEmpty.h"

class QAbstractItemModel;

namespace Common {
class AbstractPlotModel;
class IPlotLabelSetter;
} // namespace Common

namespace Ryn::Fg {

class IRunStatistics;

// A gauge run in memory: rows, the force-over-time curve and the statistics.
class IRunData : public Common::IClearable,
                 public Common::IEmpty,
                 public Common::IModelGetterFull<QAbstractItemModel>,
                 public IDataInterface,
                 public IForceAppendable
{
public:
    virtual Common::AbstractPlotModel& plotModel() = 0;
    virtual Common::IPlotLabelSetter& plotLabelSetter() = 0;
    // RunData returns its live member here, so the values behind the reference change with later
    // appends.
    virtual const IRunStatistics& statistics() const = 0;
};

} // namespace Ryn::Fg
