/*
 * Keeps a list in order of last use: find() moves a hit to the front, and keep() prepends a
 * picture and cuts the tail that exceeds the budget.
 */
#include "picturecache.h"

namespace quillet {

PictureCache::PictureCache(qint64 budgetBytes)
    : m_budget(budgetBytes)
{
}

std::optional<PictureFile> PictureCache::find(const QString &path, const FileStamp &stamp)
{
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).path != path)
            continue;
        // keep() leaves one entry per path, so after a stale one there is nothing further to
        // search.
        if (m_kept.at(i).stamp != stamp) {
            m_kept.removeAt(i);
            return {};
        }
        m_kept.move(i, 0);
        return m_kept.first().picture;
    }
    return {};
}

void PictureCache::keep(const QString &path, const FileStamp &stamp, const PictureFile &picture)
{
    m_kept.removeIf([&](const Kept &kept) { return kept.path == path; });
    m_kept.prepend({path, stamp, picture});
    qint64 used = 0;
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        used += m_kept.at(i).picture.image.sizeInBytes();
        // With a budget of 100, sizes 60, 30 and 20 lose the third.
        if (i > 0 && used > m_budget) {
            m_kept.remove(i, m_kept.size() - i);
            break;
        }
    }
}

} // namespace quillet
