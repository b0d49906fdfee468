#pragma once

namespace Common {

// The "workspace has unsaved changes" flag of an editor.
class IWorkspace
{
public:
    virtual ~IWorkspace() = default;
    virtual bool value() const = 0;
    virtual void setValue(bool value) = 0;
};

} // namespace Common
