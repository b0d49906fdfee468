/*
 * The one call through which a firmware back-end shows text.
 */
#pragma once

#include <QString>

namespace Common {

class IFirmwareMessageDisplay
{
public:
    virtual ~IFirmwareMessageDisplay() = default;

    virtual void showMessage(const QString& text) = 0;
};

} // namespace Common
