/*
 * Lets saveCsv() obtain a saver for a key without knowing its dialog or file classes.
 */
#pragma once

#include <QString>

#include <memory>

namespace Common::CSV {

class Saver;

class ISaverCreator
{
public:
    virtual ~ISaverCreator() = default;
    virtual std::shared_ptr<Saver> createSaver(const QString& key) const = 0;
};

} // namespace Common::CSV
