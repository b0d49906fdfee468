/*
 * Passes each change on to the handler within the slot call; the handler is not owned, so it must
 * live as long as changes can arrive.
 */
#include "common/data/csv/appmodel/ModelSignalDispatcher.h"

#include "common/data/csv/appmodel/IModelChangeHandler.h"

namespace Common::AppModel {

ModelSignalDispatcher::ModelSignalDispatcher(IModelChangeHandler& handler, QObject* parent)
    : QObject(parent)
    , m_handler(&handler)
{
}

void ModelSignalDispatcher::onParameterChanged(int id, QVariant value)
{
    m_handler->onModelChanged(id, value);
}

} // namespace Common::AppModel

#include "moc_ModelSignalDispatcher.cpp"
