#pragma once

#include "common/search/ISearchModeSettings.h"

namespace Common {

// The search modes with their storage.
class ISearchSettings : public Communication::ISearchModeSettings
{
public:
    virtual void save(bool network, bool serial) = 0;
    virtual void load() = 0;
};

} // namespace Common
