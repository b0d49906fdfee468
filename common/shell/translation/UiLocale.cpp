#include "common/shell/translation/UiLocale.h"

#include <QCoreApplication>

namespace Common {

QLocale uiLocale()
{
    return QLocale(QCoreApplication::translate("Common::UiLocale", "en_GB",
                                               "locale name of the catalogue's language"));
}

} // namespace Common
