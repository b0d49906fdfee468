#pragma once

namespace Common::CSV {

class ILoaderCreator;
class ILoaderErrorHandler;
class ISettings;

// What a CSV load needs, lent by the CSV dependencies.
struct LoadingContext
{
    const ILoaderCreator& creator;
    ILoaderErrorHandler& errorHandler;
    const ISettings& settings;
};

} // namespace Common::CSV
