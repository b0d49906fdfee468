#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <type_traits>
#include <utility>

namespace TestSupport {

// A running communication thread for tests: objects under test live in it,
// and run() executes a function there and waits for its result.
//
//   CommThread comm;
//   auto* engine = comm.run([&] { return new DeviceEngineComposed(deps); });
//   QCOMPARE(engine->thread(), comm.thread());
//   comm.destroy(engine);
class CommThread
{
public:
    CommThread();
    ~CommThread();
    CommThread(const CommThread&) = delete;
    CommThread& operator=(const CommThread&) = delete;

    QThread* thread() { return &m_thread; }

    template <typename F>
    auto run(F&& f)
    {
        using R = std::invoke_result_t<F>;
        if constexpr (std::is_void_v<R>) {
            QMetaObject::invokeMethod(m_context, std::forward<F>(f), Qt::BlockingQueuedConnection);
        } else {
            R result{};
            QMetaObject::invokeMethod(m_context, [&] { result = f(); },
                                      Qt::BlockingQueuedConnection);
            return result;
        }
    }

    // Deletes an object that lives in the thread, in the thread.
    void destroy(QObject* object);

private:
    QThread m_thread;
    QObject* m_context;
};

} // namespace TestSupport
