/*
 * Lists the texts for translation; their order must match the Key numbers, as "Press key" at index
 * 4 does PressKey.
 */
#include "common/data/settings/KivoModelTrProvider.h"

namespace Common::KivoModel {

KivoModelTrProvider::KivoModelTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Yes"), QT_TR_NOOP("No"), QT_TR_NOOP("Not bound"),
                      QT_TR_NOOP("Not specified"), QT_TR_NOOP("Press key"), QT_TR_NOOP("Choose file")},
                     parent)
{
}

} // namespace Common::KivoModel

#include "moc_KivoModelTrProvider.cpp"
