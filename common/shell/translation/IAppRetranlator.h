#pragma once

#include <QLocale>

namespace Common {

// The run-time language switch.
class IAppRetranlator
{
public:
    virtual ~IAppRetranlator() = default;
    virtual bool setLanguage(QLocale::Language language) = 0;
    virtual QLocale::Language language() const = 0;
};

} // namespace Common
