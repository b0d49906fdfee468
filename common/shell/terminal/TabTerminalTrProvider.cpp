/*
 * Supplies the English source texts, marked for translation. Their order must follow the Key enum:
 * the text at position 7, counting from zero, is the one for ClearLogs.
 */
#include "common/shell/terminal/TabTerminalTrProvider.h"

TabTerminalTrProvider::TabTerminalTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Auto check connection"), QT_TR_NOOP("Format with CRLF"),
                      QT_TR_NOOP("Reverse commands to default"), QT_TR_NOOP("Filter messages"),
                      QT_TR_NOOP("Hide/Show columns"), QT_TR_NOOP("Save messages logs"),
                      QT_TR_NOOP("Save raw logs"), QT_TR_NOOP("Clear logs"),
                      QT_TR_NOOP("Tab terminal")},
                     parent)
{
}

#include "moc_TabTerminalTrProvider.cpp"
