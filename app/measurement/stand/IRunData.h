/*
 * Joins the narrow run interfaces into one object, so that a collaborator can be handed just the
 * part it needs: the result handler inserts, the file loader appends and marks, the labels updater
 * sets headers. This interface itself adds access to the table model and to one plot model for
 * each curve.
 */
#pragma once

#include "app/measurement/stand/IRunDataAppendable.h"
#include "app/measurement/stand/IRunDataGetter.h"
#include "app/measurement/stand/IRunDataInsertable.h"
#include "app/measurement/stand/ISpecialMarkable.h"
#include "common/data/plots/IClearable.h"
#include "common/data/tables/IHeaderLabelSetter.h"
#include "common/shell/close/IEmpty.h"

namespace Common {
class PlotModel;
}

namespace Ryn {
class StandTableModel;
}

namespace Ryn::Stand {

// A stand run in memory: rows and the two curves drawn from them.
class IRunData : public Common::IClearable,
                 public Common::IEmpty,
                 public Common::IHeaderLabelSetter,
                 public IRunDataGetter,
                 public ISpecialMarkable,
                 public IRunDataAppendable,
                 public IRunDataInsertable
{
public:
    virtual Common::PlotModel& timePlotModel() = 0;
    virtual Common::PlotModel& distancePlotModel() = 0;
    virtual StandTableModel& model() = 0;
    virtual const StandTableModel& model() const = 0;
};

} // namespace Ryn::Stand
