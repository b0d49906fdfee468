#pragma once

#include <cstdint>

namespace Portkeeper {

// Result of every firewall call, laid out like a COM HRESULT: negative means failure,
// S_FALSE (1) is a success that says "nothing (more)".
using HResult = std::int32_t;

constexpr HResult kSOk = 0;
constexpr HResult kSFalse = 1;
constexpr HResult kEPointer = static_cast<HResult>(0x80004003u);
constexpr HResult kEFail = static_cast<HResult>(0x80004005u);
constexpr HResult kEAccessDenied = static_cast<HResult>(0x80070005u);
constexpr HResult kEInvalidData = static_cast<HResult>(0x8007000Du);
constexpr HResult kEInvalidArg = static_cast<HResult>(0x80070057u);
// COM was already initialised on this thread in another apartment mode.
constexpr HResult kRpcEChangedMode = static_cast<HResult>(0x80010106u);

inline bool succeeded(HResult result) { return result >= 0; }
inline bool failed(HResult result) { return result < 0; }

// Values of the firewall's rule direction enumeration.
enum class RuleDirection : long { Inbound = 1, Outbound = 2 };

constexpr long kProtocolTcp = 6;
constexpr long kProtocolUdp = 17;
constexpr long kProfileDomain = 1;
constexpr long kProfilePrivate = 2;
constexpr long kProfilePublic = 4;
constexpr long kActionAllow = 1;
constexpr short kVariantTrue = -1;

} // namespace Portkeeper
