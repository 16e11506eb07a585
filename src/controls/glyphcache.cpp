/*
 * Hands out shared image lists matched by exact width and height, and owns each one until it is
 * given back with no slot in use. The single instance is built on first demand and deleted once it
 * holds no list.
 */
#include "glyphcache.h"

#include "glyphlist.h"

#include <algorithm>

namespace quillet {

namespace {

TGlyphCache *s_cache = nullptr;

} // namespace

TGlyphCache::TGlyphCache() = default;
TGlyphCache::~TGlyphCache() = default;

TGlyphList *TGlyphCache::ListFor(int width, int height)
{
    const auto found = std::find_if(m_lists.rbegin(), m_lists.rend(), [&](const auto &list) {
        return list->width() == width && list->height() == height;
    });
    if (found != m_lists.rend())
        return found->get();
    m_lists.push_back(std::make_unique<TGlyphList>(width, height));
    return m_lists.back().get();
}

void TGlyphCache::GiveBack(TGlyphList *list)
{
    if (!list || list->usedCount() != 0)
        return;
    // Erasing the owning pointer destroys the list, so the caller's pointer must not be used
    // afterwards.
    std::erase_if(m_lists, [list](const auto &held) { return held.get() == list; });
}

TGlyphCache *TGlyphCache::current()
{
    return s_cache;
}

TGlyphCache &TGlyphCache::obtain()
{
    if (!s_cache)
        s_cache = new TGlyphCache;
    return *s_cache;
}

void TGlyphCache::releaseIfEmpty()
{
    if (s_cache && s_cache->empty()) {
        delete s_cache;
        s_cache = nullptr;
    }
}

} // namespace quillet
