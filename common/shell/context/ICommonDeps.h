#pragma once

namespace Common {

class ICodersManager;
class ICsvControllerDeps;
class IFileUtilFactory;
class IMessageBoxControllerDeps;
class IRetranslatable;
class IRetranslator;

namespace Communication::Encoding {
class ICoder;
}

// The shared library's services as the application's parts receive them.
class ICommonDeps
{
public:
    virtual ~ICommonDeps() = default;
    // Where objects register for language changes.
    virtual IRetranslator& retranslatorAdder() = 0;
    // The same retranslator, as what a language switch triggers.
    virtual IRetranslatable& retranslator() = 0;
    virtual ICsvControllerDeps& csvControllerDeps() = 0;
    virtual IMessageBoxControllerDeps& messageBoxes() = 0;
    virtual IFileUtilFactory& fileUtilFactory() = 0;
    virtual ICodersManager& codersManager() = 0;
    // The coder of the default id; null when that id has none.
    virtual Communication::Encoding::ICoder* defaultCoder() = 0;
};

} // namespace Common
