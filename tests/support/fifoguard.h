#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Opens a FIFO for writing if it is still waited on after a generous time, so that a reader
// blocked in opening it is set free and its test fails instead of hanging.
class FifoGuard {
public:
    explicit FifoGuard(const QString &path)
        : m_thread([this, native = QFile::encodeName(path)] {
            std::unique_lock lock(m_mutex);
            if (m_released.wait_for(lock, std::chrono::seconds(20), [this] { return m_done; }))
                return;
            m_fired = true;
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        })
    {
    }
    ~FifoGuard() { release(); }

    // Whether the guard had to set a reader free.
    bool release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_released.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;
};
