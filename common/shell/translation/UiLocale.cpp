#include "common/shell/translation/UiLocale.h"

#include <QCoreApplication>
#include <QEvent>

namespace Common {

QLocale uiLocale()
{
    // Tables ask for every cell they paint: the locale is made again only
    // when the catalogue names another one.
    thread_local QString name;
    thread_local QLocale locale;
    const QString current =
        QCoreApplication::translate("Common::UiLocale", "en_GB", "locale name of the catalogue's language");
    if (current != name) {
        locale = QLocale(current);
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        name = current;
    }
    return locale;
}

QString uiNumber(double value, char format, int precision)
{
    return uiLocale().toString(value, format, precision);
}

void applyUiLocale()
{
    QLocale::setDefault(uiLocale());
    // The application hands the change to every window that has no locale
    // of its own.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(application, &change);
    }
}

} // namespace Common
