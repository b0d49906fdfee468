#pragma once

namespace Ryn::Communication::Stand {

// Registers the types that the stand's device layer sends across threads:
// StandResult, StandCommandInfo, ErrorMessages::Type, and through the codec
// UnitSystem and StandInfo.
void registerStandProtocolMetaTypes();

} // namespace Ryn::Communication::Stand
