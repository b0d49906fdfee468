#pragma once

#include <functional>

namespace Ryn {

// A close the user asked for while a stand may be connected: what moves is
// stopped at the request, ahead of the question about unsaved results, which
// may wait long (the crosshead must not travel meanwhile). An answer that
// keeps the program keeps the link too; only one that lets it close lets the
// release go on from that stop.
class StopAheadClose
{
public:
    struct Deps
    {
        std::function<void()> stopAhead;
        std::function<void()> keepLink;
        // The question, if any: true when the program may close.
        std::function<bool()> mayClose;
    };

    explicit StopAheadClose(Deps deps);

    // True when the close goes on.
    bool ask() const;

private:
    Deps m_deps;
};

} // namespace Ryn
