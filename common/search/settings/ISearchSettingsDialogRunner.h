#pragma once

namespace Common {

// Shows the search settings to the user.
class ISearchSettingsDialogRunner
{
public:
    virtual ~ISearchSettingsDialogRunner() = default;
    virtual void run() = 0;
};

} // namespace Common
