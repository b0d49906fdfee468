#pragma once

namespace Ryn {

namespace Stand {
class IMessageBoxes;
}
namespace Fg {
class IMessageBoxes;
}

// The application's two message interfaces.
class IMessageBoxes
{
public:
    virtual ~IMessageBoxes() = default;
    virtual Stand::IMessageBoxes& standMessages() = 0;
    virtual Fg::IMessageBoxes& forceGaugeMessages() = 0;
};

} // namespace Ryn
