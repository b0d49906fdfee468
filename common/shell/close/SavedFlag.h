/*
 * Holds the saved state in memory and starts as saved, so data nobody has touched does not count
 * as changed.
 */
#pragma once

#include "common/shell/close/ISavedFlag.h"

namespace Common {

class SavedFlag : public ISavedFlag
{
public:
    bool isSaved() const override { return m_saved; }
    void setSaved() override { m_saved = true; }
    void setUnsaved() override { m_saved = false; }

private:
    bool m_saved = true;
};

} // namespace Common
