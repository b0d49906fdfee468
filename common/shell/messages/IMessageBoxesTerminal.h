/*
 * Covers the terminal's messages: two questions answered by bool, one failure notice.
 */
#pragma once

namespace Common {

class IMessageBoxesTerminal
{
public:
    virtual ~IMessageBoxesTerminal() = default;
    virtual bool askClearLogs() = 0;
    virtual bool askRestoreDefaultCommands() = 0;
    virtual void showCommandNotSent() = 0;
};

} // namespace Common
