/*
 * Takes the outcome of a failed load, a cancelled one included, whose code is None.
 */
#pragma once

namespace Common::CSV {

struct LoadError;

class ILoaderErrorHandler
{
public:
    virtual ~ILoaderErrorHandler() = default;
    virtual void onLoadError(const LoadError& error) = 0;
};

} // namespace Common::CSV
