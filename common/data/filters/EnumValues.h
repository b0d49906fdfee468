#pragma once

#include "common/shell/translation/TranslationListGetter.h"

#include <QStringList>

namespace Common {
namespace Filters {

// The values of an enumeration column: translated texts or plain texts.
struct EnumValues
{
    static constexpr int Translated = 0;
    static constexpr int Plain = 1;
    static constexpr int None = 2;

    int source = None;
    TranslationListGetter translated;
    QStringList plain;
};

} // namespace Filters
} // namespace Common
