/*
 * Lets loadCsv() obtain a loader without knowing its dialog or file classes; both handlers are
 * passed by reference and must outlive the loader made from them.
 */
#pragma once

#include <QString>

#include <memory>

namespace Common::CSV {

class IHeaderHandler;
class ILineHandler;
class Loader;

class ILoaderCreator
{
public:
    virtual ~ILoaderCreator() = default;
    virtual std::shared_ptr<Loader> createLoader(ILineHandler& lineHandler,
                                                 IHeaderHandler& headerHandler, const QString& key,
                                                 bool readMetaDataFirst,
                                                 const QString& separator) const = 0;
};

} // namespace Common::CSV
