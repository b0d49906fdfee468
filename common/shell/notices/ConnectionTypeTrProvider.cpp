/*
 * Supplies the link state words in the order of the Key values: position 2 holds the word for
 * Listenning.
 */
#include "common/shell/notices/ConnectionTypeTrProvider.h"

namespace Common {

ConnectionTypeTrProvider::ConnectionTypeTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("DISCONNECTED"), QT_TR_NOOP("CONNECTED"), QT_TR_NOOP("LISTENNING"),
                      QT_TR_NOOP("CONNECTING")},
                     parent)
{
}

} // namespace Common

#include "moc_ConnectionTypeTrProvider.cpp"
