/*
 * Supplies the single title text, at position 0 to match Key::Title.
 */
#include "app/measurement/texts/TabAppConfigTrProvider.h"

namespace Ryn {

TabAppConfigTrProvider::TabAppConfigTrProvider()
    : TrProviderBase({QT_TR_NOOP("Application Configuration")})
{
}

} // namespace Ryn

#include "moc_TabAppConfigTrProvider.cpp"
