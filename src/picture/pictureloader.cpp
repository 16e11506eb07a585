#include "pictureloader.h"

#include "platform/paths.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace quillet {

namespace {

// A picture this small decodes in a few milliseconds, quicker than handing it to a thread.
constexpr qint64 kQuickPixels = 1 << 20;
constexpr qint64 kQuickBytes = 4 << 20;
// A reduced look decodes an eighth of each side, which a JPEG does directly and fastest.
constexpr int kQuickLookDivisor = 8;

bool decodesAtOnce(const QSize &natural, qint64 bytes)
{
    return natural.isValid() && qint64(natural.width()) * natural.height() <= kQuickPixels
        && bytes <= kQuickBytes;
}

QSize quickLookSize(const QSize &natural)
{
    return {(natural.width() + kQuickLookDivisor - 1) / kQuickLookDivisor,
            (natural.height() + kQuickLookDivisor - 1) / kQuickLookDivisor};
}

} // namespace

PictureLoader::PictureLoader(QObject *parent)
    : QObject(parent)
    , m_cache(qint64(kPictureLimitMb) * 1024 * 1024)
{
}

PictureLoader::~PictureLoader()
{
    clear();
}

void PictureLoader::load(const QString &path)
{
    auto file = std::make_shared<OpenedPicture>(path);
    if (!file->isOpen()) {
        clear();
        return emit loaded({{}, {}, file->error()}, true);
    }
    if (path == m_path && file->stamp() == m_stamp)
        return;
    clear();
    m_path = path;
    m_stamp = file->stamp();
    if (const auto kept = m_cache.find(path, m_stamp))
        return emit loaded(*kept, true);
    const QSize natural = file->readHeader();
    if (!file->error().isEmpty())
        return emit loaded({{}, {}, file->error()}, true);
    emit decoding(path);
    if (decodesAtOnce(natural, m_stamp.bytes))
        return finish(decodePicture(file->readAll(), file->format(), fileNameOfPath(path)));
    startDecode(std::move(file), natural);
}

void PictureLoader::clear()
{
    m_path.clear();
    m_stamp = {};
    if (!m_watcher)
        return;
    m_watcher->disconnect(this);
    m_watcher->cancel();
    m_watcher->deleteLater();
    m_watcher = nullptr;
}

void PictureLoader::startDecode(std::shared_ptr<OpenedPicture> file, const QSize &natural)
{
    m_quickLook = natural.isValid() && file->canDecodeScaled();
    const QSize reduced = m_quickLook ? quickLookSize(natural) : QSize();
    const QString name = fileNameOfPath(m_path);
    m_watcher = new QFutureWatcher<PictureFile>(this);
    connect(m_watcher, &QFutureWatcher<PictureFile>::resultReadyAt, this,
            &PictureLoader::showDecoded);
    m_watcher->setFuture(QtConcurrent::run([file, reduced, name](QPromise<PictureFile> &promise) {
        const QByteArray bytes = file->readAll();
        // The reduced look decodes beside the whole picture, so that it adds nothing to the
        // time the whole one takes.
        QFuture<void> quick;
        if (reduced.isValid())
            quick = QtConcurrent::run([&promise, &bytes, &file, &reduced, &name] {
                promise.addResult(decodePicture(bytes, file->format(), name, reduced));
            });
        PictureFile whole = decodePicture(bytes, file->format(), name);
        quick.waitForFinished();
        promise.addResult(std::move(whole));
    }));
}

void PictureLoader::showDecoded(int index)
{
    const PictureFile picture = m_watcher->resultAt(index);
    if (m_quickLook && index == 0) {
        // A failed reduced look says nothing the whole picture will not say better.
        if (picture.error.isEmpty())
            emit loaded(picture, false);
        return;
    }
    // The decode's results are let go with it; the picture lives on in the cache.
    m_watcher->disconnect(this);
    m_watcher->deleteLater();
    m_watcher = nullptr;
    finish(picture);
}

void PictureLoader::finish(const PictureFile &picture)
{
    if (picture.error.isEmpty())
        m_cache.keep(m_path, m_stamp, picture);
    emit loaded(picture, true);
}

} // namespace quillet
