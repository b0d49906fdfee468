/*
 * Covers the search's messages: two questions about an existing connection, two notices of missing
 * choices.
 */
#pragma once

namespace Common {

class IMessageBoxesSearch
{
public:
    virtual ~IMessageBoxesSearch() = default;
    virtual bool askSearchWhileConnected() = 0;
    virtual bool askSwitchWhileConnected() = 0;
    virtual void showNoBaudRate() = 0;
    virtual void showNoSearchMode() = 0;
};

} // namespace Common
