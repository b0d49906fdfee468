#include "app/search/CommunicationDepsContext.h"

#include "app/search/SearchUtilsCreator.h"

namespace Ryn {

CommunicationDepsContext::CommunicationDepsContext() : m_filters(m_bauds) {}

Common::Communication::ISearchUtilsCreator* CommunicationDepsContext::createSearchUtilsCreator(
    Common::Communication::ILogger& logger, Common::Communication::IInterfaceFactory& interfaces)
{
    return new Communication::SearchUtilsCreator(interfaces, logger);
}

} // namespace Ryn
