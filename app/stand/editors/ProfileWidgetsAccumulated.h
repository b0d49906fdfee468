#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/programs/App.h"

#include <QPointer>

#include <array>

namespace Ryn::Stand {

class ProfileWidget;

// One editor per program. The editors are made without a parent and belong
// to the layout they are put in; the set releases them only in deleteAll()
// (through deleteLater) and deleteOrphans(); an editor deleted with its
// parent reads as null here.
class ProfileWidgetsAccumulated
{
public:
    static constexpr int kProgramCount = 4;

    // Null for Manual, Unknown and any other value, and before create().
    ProfileWidget* widget(App app) const;
    void create(const StandInfo& limits, bool editable);
    void deleteAll();
    void hideAll();
    void show(App app);
    // For the owner's destruction: deletes at once the editors that no widget
    // has taken; the others go with their parent.
    void deleteOrphans();

private:
    std::array<QPointer<ProfileWidget>, kProgramCount> m_widgets{};
};

} // namespace Ryn::Stand
