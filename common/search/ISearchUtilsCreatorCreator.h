#pragma once

namespace Common::Communication {

class IInterfaceFactory;
class ILogger;
class ISearchUtilsCreator;

// Lets the application hand its probe factory to the communication core,
// which supplies the log and the link factory.
class ISearchUtilsCreatorCreator
{
public:
    virtual ~ISearchUtilsCreatorCreator() = default;

    // Owned by the caller.
    virtual ISearchUtilsCreator* createSearchUtilsCreator(ILogger& logger,
                                                          IInterfaceFactory& interfaces) = 0;
};

} // namespace Common::Communication
