#include "common/shell/terminal/KivoLogViewTrProvider.h"

KivoLogViewTrProvider::KivoLogViewTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("IN/OUT"), QT_TR_NOOP("Interface"), QT_TR_NOOP("Date"),
                      QT_TR_NOOP("Time"), QT_TR_NOOP("Message")},
                     parent)
{
}

QString KivoLogViewTrProvider::translate(int key) const
{
    // The direction words are what the rows hold, so they stay untranslated.
    if (key == In)
        return QStringLiteral("IN");
    if (key == Out)
        return QStringLiteral("OUT");
    return TrProviderBase::translate(key);
}

#include "moc_KivoLogViewTrProvider.cpp"
