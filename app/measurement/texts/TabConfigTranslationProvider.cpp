/*
 * Supplies three texts in the order of the Key enum, so the title comes last, at 2.
 */
#include "app/measurement/texts/TabConfigTranslationProvider.h"

TabConfigTranslationProvider::TabConfigTranslationProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Save workspace to file"), QT_TR_NOOP("Load workspace from file"),
                      QT_TR_NOOP("Tab Stand Config")},
                     parent)
{
}

#include "moc_TabConfigTranslationProvider.cpp"
