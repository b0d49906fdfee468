/*
 * Runs an event loop in a second thread and keeps a context object there, through which functions
 * are handed over.
 */
#include "tests/support/device/CommThread.h"

namespace TestSupport {

CommThread::CommThread() : m_context(new QObject)
{
    m_thread.setObjectName(QStringLiteral("comm"));
    m_context->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
}

CommThread::~CommThread()
{
    m_thread.quit();
    m_thread.wait();
}

void CommThread::destroy(QObject* object)
{
    // The caller blocks until the deletion is done; called from the communication thread itself,
    // this would deadlock.
    run([object] { delete object; });
}

} // namespace TestSupport
