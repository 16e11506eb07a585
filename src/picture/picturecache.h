#pragma once

#include "picturefile.h"

#include <QList>

#include <optional>

namespace quillet {

// The pictures decoded last, each with the file it came from as it was then, so that
// showing one again takes no decode. The most recently used are kept within a memory
// budget; the newest is kept even when it alone is larger.
class PictureCache {
public:
    explicit PictureCache(qint64 budgetBytes);

    // The picture read from that file, when the file is still as it was.
    std::optional<PictureFile> find(const QString &path, const FileStamp &stamp);
    void keep(const QString &path, const FileStamp &stamp, const PictureFile &picture);

private:
    struct Kept {
        QString path;
        FileStamp stamp;
        PictureFile picture;
    };

    QList<Kept> m_kept; // the most recently used first
    qint64 m_budget;
};

} // namespace quillet
