/*
 * Keeps the engine, its link and the optional wrapper in guarded pointers, so the accessors give
 * null before createEngine(), after dropEngine() and once the object has been deleted elsewhere.
 */
#pragma once

#include "common/communication/engine/CommandEngine.h"
#include "common/communication/inband/TibboInbandWrapper.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>

class QObject;

namespace Common::Communication {

class ILineHandler;
class ILogger;

// The command engine of a device engine and the link it runs on, optionally
// behind the in-band wrapper.
class EngineHolder
{
public:
    using WrapperCreated = std::function<void(TibboInbandWrapper*)>;

    EngineHolder(ILogger& logger, ILineHandler& lineHandler, WrapperCreated wrapperCreated,
                 QObject& owner);

    void createEngine(CInterface* link);
    void dropEngine();
    bool sendInband(const QByteArray& message);
    QString wrapperDescription() const;

    CommandEngine* engine() const { return m_engine; }
    CInterface* link() const { return m_link; }
    TibboInbandWrapper* wrapper() const { return m_wrapper; }
    // Read only by createEngine(), so a change leaves an existing engine as it is and counts from
    // the next one.
    void setInbandEnabled(bool enabled) { m_inbandEnabled = enabled; }

private:
    ILogger& m_logger;
    ILineHandler& m_lineHandler;
    WrapperCreated m_wrapperCreated;
    QObject& m_owner;
    QPointer<CommandEngine> m_engine;
    QPointer<TibboInbandWrapper> m_wrapper;
    // With the wrapper in use this is the wrapper itself, not the link that was passed in, so
    // deleting it covers both pointers.
    QPointer<CInterface> m_link;
    bool m_inbandEnabled = false;
};

} // namespace Common::Communication
