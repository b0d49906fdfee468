#pragma once

#include <functional>

namespace Common::Communication {

class AbstractInterfaceModule;

// Takes over a module object that has read its settings.
using ModuleFoundCallback = std::function<void(AbstractInterfaceModule* module)>;

} // namespace Common::Communication
