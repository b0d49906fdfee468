#pragma once

namespace Common::CSV {

class ISaverCreator;
class ISaverErrorHandler;
class ISettings;

// What a CSV save needs, lent by the CSV dependencies.
struct SavingContext
{
    const ISaverCreator& creator;
    ISaverErrorHandler& errorHandler;
    const ISettings& settings;
};

} // namespace Common::CSV
