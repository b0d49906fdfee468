/*
 * Supplies the device search with its filter, baud settings and probe factory, all kept or made by
 * one object. The filter is built on the baud settings, so m_bauds has to stay declared before
 * m_filters.
 */
#include "app/search/CommunicationDepsContext.h"

namespace Ryn {

CommunicationDepsContext::CommunicationDepsContext()
    : CommunicationDepsContext(Communication::SearchUtilsCreator::Timings())
{
}

CommunicationDepsContext::CommunicationDepsContext(
    const Communication::SearchUtilsCreator::Timings& probeTimings)
    : m_filters(m_bauds)
    , m_probeTimings(probeTimings)
{
}

Common::Communication::ISearchUtilsCreator* CommunicationDepsContext::createSearchUtilsCreator(
    Common::Communication::ILogger& logger, Common::Communication::IInterfaceFactory& interfaces)
{
    // The new factory copies the timings but keeps references to the logger and the interfaces,
    // which must outlive it.
    return new Communication::SearchUtilsCreator(interfaces, logger, m_probeTimings);
}

} // namespace Ryn
