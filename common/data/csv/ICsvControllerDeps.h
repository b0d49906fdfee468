#pragma once

#include "common/data/csv/LoadingContext.h"
#include "common/data/csv/SavingContext.h"

namespace Common {

// Lends the CSV loading and saving contexts to every CSV user.
class ICsvControllerDeps
{
public:
    virtual ~ICsvControllerDeps() = default;
    virtual CSV::LoadingContext loadingContext() = 0;
    virtual CSV::SavingContext savingContext() = 0;
    virtual CSV::ISettings& csvSettings() = 0;
};

} // namespace Common
