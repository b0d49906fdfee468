#pragma once

namespace Common::Communication {

template <typename Operation, typename Result>
class IOperationRequester
{
public:
    virtual ~IOperationRequester() = default;

    // true: accepted, the outcome follows as a signal.
    virtual Result requestOperation(Operation op) = 0;
};

} // namespace Common::Communication
