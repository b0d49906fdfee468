/*
 * Hands the main window's source texts to the base class in the order of Key. QT_TR_NOOP just
 * marks them for extraction, so they arrive untranslated.
 */
#include "app/shell/MainWindowTrProvider.h"

MainWindowTrProvider::MainWindowTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Force stop"), QT_TR_NOOP("Go to base position"),
                      QT_TR_NOOP("Morvane is a program created to cooperate with Varnek Force gauges and Stands."),
                      QT_TR_NOOP("F12 stops the stand from any window, also while a dialog is open.")},
                     parent)
{
}

#include "moc_MainWindowTrProvider.cpp"
