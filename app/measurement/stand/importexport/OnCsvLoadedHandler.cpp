/*
 * Passes each load on to the callback stored by the constructor.
 */
#include "app/measurement/stand/importexport/OnCsvLoadedHandler.h"

namespace Ryn::Stand {

void OnCsvLoadedHandler::onDataLoaded()
{
    m_markProgram();
}

} // namespace Ryn::Stand

#include "moc_OnCsvLoadedHandler.cpp"
