/*
 * Runs a page reading on a pool thread and keeps its outcome, a page or an error message, until
 * result() returns or throws it.
 */
#include "pageload.h"

#include "pagerecord.h"
#include "platform/error.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quillet {

PageLoad::PageLoad(const QString &path, const PageColors &colors, QObject *parent)
    : PageLoad([path, colors] { return readLoadedPage(path, colors); }, parent)
{
    m_path = path;
}

PageLoad::PageLoad(const std::function<PageMap()> &read, QObject *parent) : QObject(parent)
{
    // Connected before the future is set, so that even a reading that ends at once is reported.
    connect(&m_reading, &QFutureWatcher<Outcome>::finished, this, &PageLoad::finished);
    // The task captures its own copy of read and a share of m_cancel, not this, so it may outlive
    // the load.
    m_reading.setFuture(QtConcurrent::run([read, cancel = m_cancel]() -> Outcome {
        const WatchedRead watch(*cancel);
        try {
            return {read(), {}};
        } catch (const Error &error) {
            return {std::nullopt, error.message()};
        } catch (const ReadCancelled &) {
            return {}; // no one is waiting for it
        }
    }));
}

PageLoad::~PageLoad()
{
    m_cancel->request();
}

PageMap PageLoad::result() const
{
    const Outcome outcome = m_reading.result();
    if (!outcome.page)
        throw Error(outcome.failure);
    return *outcome.page;
}

} // namespace quillet
