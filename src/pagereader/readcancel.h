#pragma once

#include <atomic>

namespace quillet {

// Stops a read of a page on another thread: once requested, the read on the thread that
// watches it (see WatchedRead) throws ReadCancelled at its next step, inside the HTML
// parser too, so that a long read ends at once.
class ReadCancel {
public:
    // From any thread.
    void request() { m_requested.store(true, std::memory_order_relaxed); }
    bool requested() const { return m_requested.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_requested{false};
};

// While one lives, the reads on its thread watch cancel.
class WatchedRead {
public:
    explicit WatchedRead(const ReadCancel &cancel);
    ~WatchedRead();
    WatchedRead(const WatchedRead &) = delete;
    WatchedRead &operator=(const WatchedRead &) = delete;

private:
    const ReadCancel *m_outer;
};

// Thrown out of a read whose cancel was requested.
struct ReadCancelled {};

// Whether the read on this thread is to stop.
bool readCancelRequested();

// Throws ReadCancelled when the read on this thread is to stop.
void checkReadCancel();

} // namespace quillet
