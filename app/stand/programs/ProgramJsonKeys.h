#pragma once

#include <QLatin1String>

#include <cstddef>

namespace Ryn::Stand {

// QLatin1String's pointer constructor measures the text with strlen, which not
// every compiler accepts in a constant expression; the array length is known.
template <std::size_t N>
constexpr QLatin1String latin1Key(const char (&text)[N])
{
    return QLatin1String(text, int(N - 1));
}

// Name of the document that holds the program being edited; its file dialogs
// remember their folder under this name.
inline constexpr QLatin1String kWorkspaceDocumentName = latin1Key("StandWorkspace");

} // namespace Ryn::Stand

// Keys of the stand program document, shared by its writer and its reader.
namespace Ryn::Stand::JsonKeys {

inline constexpr QLatin1String kAppType = latin1Key("App Type");
inline constexpr QLatin1String kId = latin1Key("Id");
inline constexpr QLatin1String kUnitSystem = latin1Key("Unit System");
inline constexpr QLatin1String kReferencePosition = latin1Key("Reference Position");
inline constexpr QLatin1String kSpeed = latin1Key("Speed");
inline constexpr QLatin1String kSpeedUp = latin1Key("Speed Up");
inline constexpr QLatin1String kSpeedDown = latin1Key("Speed Down");
inline constexpr QLatin1String kDistance = latin1Key("Distance");
inline constexpr QLatin1String kLoadStop = latin1Key("Load Stop");
inline constexpr QLatin1String kDirection = latin1Key("Direction");
inline constexpr QLatin1String kAutoReturn = latin1Key("Auto Return");
inline constexpr QLatin1String kBreakStop = latin1Key("Break Stop");
inline constexpr QLatin1String kHoldTimeEnd = latin1Key("Hold Time End");
inline constexpr QLatin1String kHoldTimeReference = latin1Key("Hold Time Reference");
inline constexpr QLatin1String kMode = latin1Key("Mode");
inline constexpr QLatin1String kTime = latin1Key("Time");
inline constexpr QLatin1String kCycleCount = latin1Key("Cycle Count");
inline constexpr QLatin1String kStepCount = latin1Key("Step Count");
inline constexpr QLatin1String kSteps = latin1Key("Steps");
inline constexpr QLatin1String kHoldTime = latin1Key("HoldTime"); // a normal step's pause, without a blank
inline constexpr QLatin1String kAction = latin1Key("Action");
inline constexpr QLatin1String kStopCondition = latin1Key("Stop Condition");
inline constexpr QLatin1String kConditionValue = latin1Key("Condition Value");
inline constexpr QLatin1String kForce = latin1Key("Force");
inline constexpr QLatin1String kTolerance = latin1Key("Tolerance");

} // namespace Ryn::Stand::JsonKeys
