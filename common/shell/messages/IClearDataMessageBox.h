/*
 * Asks whether data may be cleared, independent of how it's shown.
 */
#pragma once

namespace Common {

class IClearDataMessageBox
{
public:
    virtual ~IClearDataMessageBox() = default;
    virtual bool askClearData() = 0;
};

} // namespace Common
