/*
 * Works through a list of modules in order of arrival, with one settings read at a time. The head
 * of the list stays there while it is read; its result removes it, passes it on or frees it, and
 * starts the next.
 */
#include "common/search/discovery/ModuleQueue.h"

#include "common/modules/AbstractInterfaceModule.h"

namespace Common::Communication {

ModuleQueue::ModuleQueue(ModuleFoundCallback found, QObject* parent)
    : QObject(parent)
    , m_found(std::move(found))
{
}

void ModuleQueue::enqueue(AbstractInterfaceModule* module)
{
    if (!module)
        return;
    m_modules.append(module);
    tryToStart();
}

void ModuleQueue::stop()
{
    m_stopped = true;
}

void ModuleQueue::clear()
{
    for (AbstractInterfaceModule* module : qAsConst(m_modules)) {
        // Disconnected first, so a read still under way cannot report to a queue that has
        // forgotten it.
        module->disconnect(this);
        module->deleteLater();
    }
    m_modules.clear();
    m_busy = false;
    m_stopped = false;
}

void ModuleQueue::tryToStart()
{
    // Goes round again only after a refusal: if the first of three refuses, the second is started
    // and the third waits.
    while (!m_busy && !m_stopped && !m_modules.isEmpty()) {
        AbstractInterfaceModule* module = m_modules.first();
        connect(module, &AbstractInterfaceModule::finishedAction, this,
                &ModuleQueue::onModuleActionFinished);
        if (module->startAction(AbstractInterfaceModule::ReadInfo, QVariant())) {
            m_busy = true;
            return;
        }
        // A module that refuses the read would hold the queue for good.
        m_modules.removeFirst();
        module->disconnect(this);
        module->deleteLater();
    }
}

void ModuleQueue::onModuleActionFinished(bool success, QVariant result)
{
    Q_UNUSED(result)
    auto* module = qobject_cast<AbstractInterfaceModule*>(sender());
    if (!module || m_modules.isEmpty() || m_modules.first() != module)
        return;
    m_modules.removeFirst();
    module->disconnect(this);
    if (success)
        m_found(module);
    else
        module->deleteLater();
    // Still set during the callback, so a module enqueued from there waits its turn.
    m_busy = false;
    tryToStart();
}

} // namespace Common::Communication

#include "moc_ModuleQueue.cpp"
