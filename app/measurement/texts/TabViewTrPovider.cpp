/*
 * Supplies ten texts by position, which must follow the Key enum: "Reset" stands fifth, so it is
 * key 4. A text inserted midway shifts the keys after it.
 */
#include "app/measurement/texts/TabViewTrPovider.h"

namespace Ryn {

TabViewTrPovider::TabViewTrPovider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Start"), QT_TR_NOOP("Stop"), QT_TR_NOOP("Emergency Stop"),
                      QT_TR_NOOP("Measurement settings"), QT_TR_NOOP("Reset"),
                      QT_TR_NOOP("Generate PDF raport"), QT_TR_NOOP("Save data to file"),
                      QT_TR_NOOP("Load data from file"), QT_TR_NOOP("Clear data"),
                      QT_TR_NOOP("Tab Stand Stats")},
                     parent)
{
}

} // namespace Ryn

#include "moc_TabViewTrPovider.cpp"
