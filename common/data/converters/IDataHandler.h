#pragma once

class QString;
class QVariant;

namespace Common::DataHandlers {

// A converter bound to one target variable: handle converts its input into
// the target, or leaves the target as its class says when it cannot.
template <typename Input>
class IDataHandler
{
public:
    virtual ~IDataHandler() = default;
    virtual void handle(const Input& input) = 0;
};

using IStringDataHandler = IDataHandler<QString>;
using IVariantDataHandler = IDataHandler<QVariant>;

} // namespace Common::DataHandlers
