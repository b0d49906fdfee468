/*
 * Makes the stand's types known to Qt by name, which queued connections need to copy signal
 * arguments, so it has to run before the first such signal.
 */
#include "app/communication/stand/StandProtocolMetaTypes.h"

#include "app/communication/codec/StandCodec.h"
#include "app/communication/stand/ErrorMessages.h"
#include "app/communication/stand/StandCommandInfo.h"
#include "app/communication/stand/StandResult.h"

namespace Ryn::Communication::Stand {

void registerStandProtocolMetaTypes()
{
    registerCodecMetaTypes();
    // The string matches the spelling in StandLineHandler's signals.
    qRegisterMetaType<StandResult>("Ryn::Communication::Stand::StandResult");
    qRegisterMetaType<StandCommandInfo>("Ryn::Communication::StandCommandInfo");
    qRegisterMetaType<ErrorMessages::Type>("Ryn::ErrorMessages::Type");
}

} // namespace Ryn::Communication::Stand
