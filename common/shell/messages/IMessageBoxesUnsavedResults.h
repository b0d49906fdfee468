/*
 * Asks whether unsaved results may be discarded, answering by bool.
 */
#pragma once

namespace Common {

class IMessageBoxesUnsavedResults
{
public:
    virtual ~IMessageBoxesUnsavedResults() = default;
    virtual bool askDiscardUnsavedResults() = 0;
};

} // namespace Common
