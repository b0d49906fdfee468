/*
 * Supplies the tab's texts to the translation base class, each paired with its key.
 */
#include "app/measurement/texts/TabForcemeterTrProvider.h"

// A hash is passed because the keys skip 2: in a plain list GeneratePdf would stand at 2, not 3.
TabForcemeterTrProvider::TabForcemeterTrProvider(QObject* parent)
    : TrProviderBase(QHash<int, const char*>{{Start, QT_TR_NOOP("Start")},
                                             {Stop, QT_TR_NOOP("Stop")},
                                             {GeneratePdf, QT_TR_NOOP("Generate PDF raport")},
                                             {SaveData, QT_TR_NOOP("Save data to file")},
                                             {LoadData, QT_TR_NOOP("Load data from file")},
                                             {ClearData, QT_TR_NOOP("Clear data")},
                                             {Title, QT_TR_NOOP("Tab force gauge")}},
                     parent)
{
}

#include "moc_TabForcemeterTrProvider.cpp"
