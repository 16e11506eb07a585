/*
 * Runs the read on a pool thread and carries its outcome back: a caught Error crosses over as its
 * message, and result throws it anew.
 */
#include "pageload.h"

#include "platform/error.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace quillet {

PageLoad::PageLoad(const QString &path, const PageColors &colors, QObject *parent)
    : QObject(parent), m_path(path)
{
    // Connected before setFuture, so that even a quick read is announced.
    connect(&m_reading, &QFutureWatcher<Outcome>::finished, this, &PageLoad::finished);
    // Captures copies, since the caller's arguments may be gone when the task runs.
    m_reading.setFuture(QtConcurrent::run([path, colors]() -> Outcome {
        try {
            return {pageMap(readPageFile(path), colors, QFileInfo(path).absolutePath()), {}};
        } catch (const Error &error) {
            return {std::nullopt, error.message()};
        }
    }));
}

PageMap PageLoad::result() const
{
    const Outcome outcome = m_reading.result();
    if (!outcome.page)
        throw Error(outcome.failure);
    return *outcome.page;
}

} // namespace quillet
