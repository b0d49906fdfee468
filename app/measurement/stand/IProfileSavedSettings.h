#pragma once

#include "app/stand/programs/App.h"

#include <QString>

namespace Ryn::Stand {

// The program, profile and sending interval last started on each stand.
class IProfileSavedSettings
{
public:
    virtual ~IProfileSavedSettings() = default;
    virtual void load(const QString& key) = 0;
    virtual void save(const QString& key, App app, int profile, int interval) = 0;
    virtual int profile() const = 0;
    virtual int interval() const = 0;
    virtual App app() const = 0;
};

} // namespace Ryn::Stand
