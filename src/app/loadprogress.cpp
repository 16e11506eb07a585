/*
 * Runs a page load behind a delayed progress box and ties their lifetimes together: finishing or
 * cancelling disposes of both, and the window, as parent, owns them until then.
 */
#include "loadprogress.h"

#include "pagereader/pageload.h"
#include "platform/messagetext.h"

#include <QDir>
#include <QProgressDialog>

namespace quillet {

namespace {

// How long a load runs before the progress box shows.
constexpr int kMomentMs = 400;

} // namespace

void waitWithProgress(QWidget &window, PageLoad *load, const QString &what,
                      const std::function<void(const PageLoad &)> &done)
{
    load->setParent(&window);
    // The range 0 to 0 makes the bar a busy indicator, with no percentage.
    auto *progress = new QProgressDialog(what, QStringLiteral("Cancel"), 0, 0, &window);
    progress->setWindowTitle(QStringLiteral("Load from file"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(kMomentMs);
    progress->setValue(0);
    QObject::connect(progress, &QProgressDialog::canceled, load, [load, progress] {
        progress->deleteLater();
        delete load; // at once: its end may already be on its way
    });
    // The lambda copies done because this function returns before the load ends. Deferred deletion
    // keeps the load alive while done reads it.
    QObject::connect(load, &PageLoad::finished, progress, [load, progress, done] {
        progress->deleteLater();
        load->deleteLater();
        progress->reset();
        done(*load);
    });
}

void loadWithProgress(QWidget &window, const QString &path, const PageColors &colors,
                      const std::function<void(const PageLoad &)> &done)
{
    // waitWithProgress takes over the new load, so nothing here deletes it.
    waitWithProgress(
        window, new PageLoad(path, colors),
        QStringLiteral("Reading %1…").arg(messagePath(QDir::toNativeSeparators(path))), done);
}

} // namespace quillet
