/*
 * Lets other code fill a status bar through an interface.
 */
#pragma once

class QStatusBar;

namespace Common {

class IStatusBarPreparator
{
public:
    virtual ~IStatusBarPreparator() = default;
    virtual void prepare(QStatusBar* statusBar) = 0;
};

} // namespace Common
