#pragma once

namespace Common::Communication {

// Registers the connection and device records under their full names, for
// queued connections that carry them directly; call once at start-up.
void registerRecordMetaTypes();

} // namespace Common::Communication
