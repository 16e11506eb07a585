#pragma once

#include "picturecache.h"
#include "picturefile.h"

#include <QFutureWatcher>
#include <QObject>

namespace quillet {

// Reads the pictures the picture window shows without holding up the window. A file is
// opened and judged at once; a small picture is decoded on the spot, a large one on another
// thread, where one that decodes straight to a smaller size gives a quick reduced look
// first. Pictures decoded whole are remembered while their files stay as they were.
class PictureLoader : public QObject {
    Q_OBJECT
public:
    explicit PictureLoader(QObject *parent = nullptr);
    ~PictureLoader() override;

    // Reads the picture at path and says what it found through loaded(), before returning
    // where that is known at once. Asking again for the picture being shown or on its way,
    // with its file unchanged, gives nothing new.
    void load(const QString &path);
    // Whether a decode is on its way.
    bool isReading() const { return m_watcher != nullptr; }
    // Forgets the picture being shown; a decode on its way is dropped.
    void clear();

signals:
    // A decode of that file begins.
    void decoding(const QString &path);
    // The picture, or why it cannot be shown; whole is false for the reduced first look,
    // which the whole picture follows.
    void loaded(const quillet::PictureFile &picture, bool whole);

private:
    void startDecode(std::shared_ptr<OpenedPicture> file, const QSize &natural);
    void showDecoded(int index);
    void finish(const PictureFile &picture);

    PictureCache m_cache;
    QFutureWatcher<PictureFile> *m_watcher = nullptr; // the decode on its way
    bool m_quickLook = false;                          // whether it gives a reduced look first
    QString m_path;
    FileStamp m_stamp;
};

} // namespace quillet
