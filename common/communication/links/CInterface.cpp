/*
 * Registers InterfaceState with Qt's meta-type system once, when the first link is constructed, so
 * that queued stateChanged signals can carry it.
 */
#include "common/communication/links/CInterface.h"

namespace Common::Communication {

CInterface::CInterface(QObject* parent) : QObject(parent)
{
    static const int registered = qRegisterMetaType<InterfaceState>();
    Q_UNUSED(registered)
}

} // namespace Common::Communication

#include "moc_CInterface.cpp"
