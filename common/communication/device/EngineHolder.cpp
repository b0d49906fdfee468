/*
 * Builds a command engine on a given link and later takes both down. createEngine() overwrites the
 * held pointers without dropping an earlier engine, so dropEngine() has to come first.
 */
#include "common/communication/device/EngineHolder.h"

#include "common/communication/engine/CommandEngine.h"
#include "common/communication/inband/TibboInbandWrapper.h"

namespace Common::Communication {

EngineHolder::EngineHolder(ILogger& logger, ILineHandler& lineHandler,
                           WrapperCreated wrapperCreated, QObject& owner)
    : m_logger(logger), m_lineHandler(lineHandler), m_wrapperCreated(std::move(wrapperCreated)),
      m_owner(owner)
{
}

void EngineHolder::createEngine(CInterface* link)
{
    if (link->interfaceType() == CInterface::Network && m_inbandEnabled) {
        m_wrapper = new TibboInbandWrapper(link);
        // The callback gets the wrapper before any engine uses it, so signals can be connected
        // before traffic starts.
        if (m_wrapperCreated)
            m_wrapperCreated(m_wrapper);
        m_link = m_wrapper.data();
    } else {
        m_link = link;
    }
    m_link->setParent(&m_owner);
    // A child of the device engine, so it follows it into another thread.
    m_engine = new CommandEngine(&m_owner);
    // Passing false leaves the link with the parent set above: the command engine will not delete
    // it, dropEngine() does.
    m_engine->setInterface(m_link, false);
    m_engine->setLogger(&m_logger);
    m_engine->setLineHandler(&m_lineHandler);
}

void EngineHolder::dropEngine()
{
    if (!m_engine)
        return;
    m_engine->close();
    // Deferred deletion lets a slot called from the engine or the link return before its sender is
    // destroyed.
    m_engine->deleteLater();
    if (m_link)
        m_link->deleteLater();
    m_engine = nullptr;
    m_link = nullptr;
    m_wrapper = nullptr;
}

bool EngineHolder::sendInband(const QByteArray& message)
{
    return m_wrapper && m_wrapper->sendInband(message);
}

QString EngineHolder::wrapperDescription() const
{
    return m_wrapper ? m_wrapper->description() : QString();
}

} // namespace Common::Communication
