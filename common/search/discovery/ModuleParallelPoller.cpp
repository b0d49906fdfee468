/*
 * Starts a settings read on each module as it is added and counts the reads in flight. A
 * successful read hands the module to the found callback, a failed one frees it, and a module
 * destroyed midway is uncounted through its destroyed signal.
 */
#include "common/search/discovery/ModuleParallelPoller.h"

#include "common/modules/AbstractInterfaceModule.h"

namespace Common::Communication {

ModuleParallelPoller::ModuleParallelPoller(ModuleFoundCallback found, QObject* parent)
    : QObject(parent)
    , m_found(std::move(found))
{
}

void ModuleParallelPoller::add(AbstractInterfaceModule* module)
{
    if (!module)
        return;
    connect(module, &AbstractInterfaceModule::finishedAction, this,
            &ModuleParallelPoller::onModuleActionFinished);
    if (!module->startAction(AbstractInterfaceModule::ReadInfo, QVariant())) {
        // Counted, it would never be uncounted.
        module->disconnect(this);
        module->deleteLater();
        return;
    }
    ++m_running;
    // A module freed while being read never reports; it must not stay counted.
    connect(module, &QObject::destroyed, this, [this] { --m_running; });
}

void ModuleParallelPoller::onModuleActionFinished(bool success, QVariant result)
{
    Q_UNUSED(result)
    auto* module = qobject_cast<AbstractInterfaceModule*>(sender());
    if (!module)
        return;
    // Cuts the destroyed connection too, or freeing the module later would lower the count a
    // second time.
    module->disconnect(this);
    --m_running;
    if (success)
        m_found(module);
    else
        module->deleteLater();
}

} // namespace Common::Communication

#include "moc_ModuleParallelPoller.cpp"
