/*
 * Asks whether an unsaved workspace may be discarded, answering by bool.
 */
#pragma once

namespace Common {

class IMessageBoxesUnsavedWorkspace
{
public:
    virtual ~IMessageBoxesUnsavedWorkspace() = default;
    virtual bool askDiscardUnsavedWorkspace() = 0;
};

} // namespace Common
