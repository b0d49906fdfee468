/*
 * Keeps one program-wide observer pointer, null until set, which PhaseTable::advance() consults on
 * each row it takes.
 */
#include "app/communication/controllers/PhaseTable.h"

namespace Ryn::Stand {

namespace {
PhaseRowObserver g_phaseRowObserver = nullptr;
} // namespace

void setPhaseRowObserver(PhaseRowObserver observer)
{
    g_phaseRowObserver = observer;
}

PhaseRowObserver phaseRowObserver()
{
    return g_phaseRowObserver;
}

} // namespace Ryn::Stand
