/*
 * Joins loading, setup, record access and the settings set in one interface, so one object can be
 * passed wherever just one of these parts is needed.
 */
#pragma once

#include "common/data/runcontext/IRunContextLoad.h"
#include "common/data/runcontext/IRunContextSetup.h"
#include "common/data/runcontext/IRunContextSetter.h"
#include "common/data/runcontext/IRunContextGetter.h"
#include "common/data/runcontext/IPdfSettingsGetter.h"

namespace Common {

template <typename Record, typename Enum>
class IRunContext : public IRunContextLoad,
                    public IRunContextSetup,
                    public IRunContextSetter<Record>,
                    public IRunContextGetter<Record>,
                    public IPdfSettingsGetter<Enum>
{
};

} // namespace Common
