/*
 * Holds the link state; the new value is stored before the signal, so directly connected slots
 * already read it through state().
 */
#include "common/communication/links/CInterfaceCommon.h"

namespace Common::Communication {

CInterfaceCommon::CInterfaceCommon(QObject* parent) : CInterface(parent) {}

void CInterfaceCommon::setState(InterfaceState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

} // namespace Common::Communication

#include "moc_CInterfaceCommon.cpp"
