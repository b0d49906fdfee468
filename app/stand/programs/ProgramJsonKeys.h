#pragma once

#include <QLatin1String>

namespace Ryn::Stand {

// Name of the document that holds the program being edited; its file dialogs
// remember their folder under this name.
inline constexpr QLatin1String kWorkspaceDocumentName{"StandWorkspace"};

} // namespace Ryn::Stand

// Keys of the stand program document, shared by its writer and its reader.
namespace Ryn::Stand::JsonKeys {

inline constexpr QLatin1String kAppType{"App Type"};
inline constexpr QLatin1String kId{"Id"};
inline constexpr QLatin1String kUnitSystem{"Unit System"};
inline constexpr QLatin1String kReferencePosition{"Reference Position"};
inline constexpr QLatin1String kSpeed{"Speed"};
inline constexpr QLatin1String kSpeedUp{"Speed Up"};
inline constexpr QLatin1String kSpeedDown{"Speed Down"};
inline constexpr QLatin1String kDistance{"Distance"};
inline constexpr QLatin1String kLoadStop{"Load Stop"};
inline constexpr QLatin1String kDirection{"Direction"};
inline constexpr QLatin1String kAutoReturn{"Auto Return"};
inline constexpr QLatin1String kBreakStop{"Break Stop"};
inline constexpr QLatin1String kHoldTimeEnd{"Hold Time End"};
inline constexpr QLatin1String kHoldTimeReference{"Hold Time Reference"};
inline constexpr QLatin1String kMode{"Mode"};
inline constexpr QLatin1String kTime{"Time"};
inline constexpr QLatin1String kCycleCount{"Cycle Count"};
inline constexpr QLatin1String kStepCount{"Step Count"};
inline constexpr QLatin1String kSteps{"Steps"};
inline constexpr QLatin1String kHoldTime{"HoldTime"}; // a normal step's pause, without a blank
inline constexpr QLatin1String kAction{"Action"};
inline constexpr QLatin1String kStopCondition{"Stop Condition"};
inline constexpr QLatin1String kConditionValue{"Condition Value"};
inline constexpr QLatin1String kForce{"Force"};
inline constexpr QLatin1String kTolerance{"Tolerance"};

} // namespace Ryn::Stand::JsonKeys
