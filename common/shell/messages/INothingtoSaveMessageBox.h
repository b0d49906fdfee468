/*
 * Tells the user that there is nothing to save.
 */
#pragma once

namespace Common {

class INothingtoSaveMessageBox
{
public:
    virtual ~INothingtoSaveMessageBox() = default;
    virtual void showNothingToSave() = 0;
};

} // namespace Common
