#pragma once

#include "app/communication/codec/UnitSystem.h"

namespace Common {
class ILabelsUpdater;
}

namespace Ryn {
class IUnitSystem;
}

namespace Ryn::Stand {

// Decides the unit system of the run: the stand's while the run holds live
// results, the file's while a loaded file is shown; a clear goes back to the
// one the stand reported last (metric until it reports). Labels follow.
class RunUnitSystem
{
public:
    RunUnitSystem(IUnitSystem& runUnitSystem, Common::ILabelsUpdater& labels);

    // True when the run took the stand's system; false while a file is shown.
    bool onStandUnitSystem(UnitSystem unitSystem);
    // A file was loaded; `unitSystem` is the one its header names, or Unknown
    // when it names none and the run keeps its system.
    void onFileLoaded(UnitSystem unitSystem);
    void onCleared();
    bool isFileShown() const { return m_fileShown; }
    UnitSystem standUnitSystem() const { return m_stand; }

private:
    void apply(UnitSystem unitSystem);

    IUnitSystem& m_run;
    Common::ILabelsUpdater& m_labels;
    UnitSystem m_stand = UnitSystem::Metric;
    bool m_fileShown = false;
};

} // namespace Ryn::Stand
