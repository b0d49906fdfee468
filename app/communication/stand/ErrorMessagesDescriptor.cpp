/*
 * Picks a translated sentence for an error type, with tr() called on each request so that the text
 * follows the translators installed at that moment.
 */
#include "app/communication/stand/ErrorMessagesDescriptor.h"

namespace Ryn::ErrorMessages {

Descriptor::Descriptor(QObject* parent) : QObject(parent) {}

QString Descriptor::text(Type type) const
{
    switch (type) {
    case UnknownCommand: return tr("Command not recognized by stand.");
    case WrongParameter:
        return tr("One of parameters in a command sent to stand has wrong value.");
    case UnknownPosition: return tr("Stand does not have base position set.");
    case WrongDirection:
        return tr("Wrong direction. It is not allowed to cross stand borders.");
    case NoSupply: return tr("Check safety button.");
    case ForceExceeded:
        return tr("Moving at demanded direction cause force to exceed maximum value.");
    case NoActiveProfile: return tr("No profile was set as active.");
    case NoForcemeter: return tr("No force gauge detected.");
    // NoError lands here too, as does any number outside the enum, so this text does not by itself
    // mean an error.
    default: return tr("Command code is not known.");
    }
}

} // namespace Ryn::ErrorMessages

#include "moc_ErrorMessagesDescriptor.cpp"
