#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace TestSupport {

// Once `afterMs` have passed, comes in as a writer of the FIFO whenever a
// reader waits in its open, until it goes: code that should never have
// opened the FIFO then goes on, and the test fails instead of hanging.
class FifoWriterLater
{
public:
    static constexpr int kLookMs = 20;

    // An empty path does nothing.
    FifoWriterLater(const QString& path, int afterMs)
    {
        if (path.isEmpty())
            return;
        m_thread = std::thread([this, name = QFile::encodeName(path), afterMs] {
            std::unique_lock<std::mutex> lock(m_mutex);
            auto leaving = [this] { return m_leaving; };
            if (m_gone.wait_for(lock, std::chrono::milliseconds(afterMs), leaving))
                return;
            do {
                // Without a reader the open fails at once (ENXIO).
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_cameIn = true;
                    ::close(fd);
                }
            } while (!m_gone.wait_for(lock, std::chrono::milliseconds(kLookMs), leaving));
        });
    }
    ~FifoWriterLater()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_leaving = true;
        }
        m_gone.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    FifoWriterLater(const FifoWriterLater&) = delete;
    FifoWriterLater& operator=(const FifoWriterLater&) = delete;

    // Whether a reader had to be let go.
    bool cameIn() const { return m_cameIn; }

private:
    std::mutex m_mutex;
    std::condition_variable m_gone;
    bool m_leaving = false;
    std::atomic<bool> m_cameIn{false};
    std::thread m_thread;
};

} // namespace TestSupport
