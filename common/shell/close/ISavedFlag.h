#pragma once

namespace Common {

class ISavedFlag
{
public:
    virtual ~ISavedFlag() = default;
    // True when the data has no unsaved changes.
    virtual bool isSaved() const = 0;
    virtual void setSaved() = 0;
    virtual void setUnsaved() = 0;
};

} // namespace Common
