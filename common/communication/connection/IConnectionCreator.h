#pragma once

namespace Common::Communication {

class AbstractTarget;
class ConnectionInfo;

// Builds the link of a connection record and hands it to a target.
class IConnectionCreator
{
public:
    virtual ~IConnectionCreator() = default;

    // False when no link could be built; the target is then left untouched,
    // so it cannot fall back on a link it held before.
    virtual bool createConnection(const ConnectionInfo& connection, AbstractTarget* target) = 0;
};

} // namespace Common::Communication
