/*
 * Runs the injected steps in a fixed order; all three functions must be set, as calling an empty
 * one throws.
 */
#include "app/shell/handlers/StopAheadClose.h"

#include <utility>

namespace Ryn {

StopAheadClose::StopAheadClose(Deps deps) : m_deps(std::move(deps)) {}

bool StopAheadClose::ask() const
{
    m_deps.stopAhead();
    if (!m_deps.mayClose()) {
        m_deps.keepLink();
        return false;
    }
    return true;
}

} // namespace Ryn
