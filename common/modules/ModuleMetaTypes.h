#pragma once

namespace Common::Communication {

// Registers the module records and statuses under their full names, for
// queued connections that carry them; safe to call more than once.
void registerModuleMetaTypes();

} // namespace Common::Communication
