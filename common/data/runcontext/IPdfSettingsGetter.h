/*
 * Gives read access to a set of enumeration values.
 */
#pragma once

#include <QSet>

namespace Common {

template <typename Enum>
class IPdfSettingsGetter
{
public:
    virtual ~IPdfSettingsGetter() = default;
    virtual QSet<Enum> pdfSettings() const = 0;
};

} // namespace Common
