/*
 * Lets callers show a text without knowing the status bar.
 */
#pragma once

class QString;

namespace Common {

class IStatusBarTextSetter
{
public:
    virtual ~IStatusBarTextSetter() = default;
    virtual void setText(const QString& text) = 0;
};

} // namespace Common
