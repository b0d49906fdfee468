#pragma once

#include <QtGlobal>

#include <functional>

namespace Common::Communication {

// Asks whether an IPv4 address answers within about a second.
class IAddressProber
{
public:
    enum class Verdict { Free, InUse, Failed };
    using Done = std::function<void(Verdict verdict)>;

    virtual ~IAddressProber() = default;

    // done runs later, from the event loop, exactly once.
    virtual void probe(quint32 ip, Done done) = 0;
};

} // namespace Common::Communication
