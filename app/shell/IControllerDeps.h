#pragma once

namespace Common {
class ICsvControllerDeps;
class IFileUtilFactory;
class IMessageBoxControllerDeps;
class IMessageBoxQueue;
namespace Communication::Encoding {
class ICoder;
}
} // namespace Common

namespace Ryn {

class IMessageBoxes;

// What every tab context of the application receives.
class IControllerDeps
{
public:
    virtual ~IControllerDeps() = default;
    virtual Common::IMessageBoxQueue& messageBoxQueue() = 0;
    virtual IMessageBoxes& messageBoxes() = 0;
    // The coder registered under the default id; null when there is none.
    virtual Common::Communication::Encoding::ICoder* defaultCoder() = 0;
    virtual Common::ICsvControllerDeps& csvControllerDeps() = 0;
    virtual Common::IMessageBoxControllerDeps& commonMessageBoxes() = 0;
    virtual Common::IFileUtilFactory& fileUtilFactory() = 0;
};

} // namespace Ryn
