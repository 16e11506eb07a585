#pragma once

#include <memory>
#include <vector>

namespace quillet {

class TGlyphList;

// The image lists of all glyph holders, one per image size, so that buttons whose pictures
// have the same size share one list.
class TGlyphCache {
public:
    TGlyphCache();
    ~TGlyphCache();
    TGlyphCache(const TGlyphCache &) = delete;
    TGlyphCache &operator=(const TGlyphCache &) = delete;

    // The list of that image size, newest first; a new list is appended when none matches.
    TGlyphList *ListFor(int width, int height);
    // Frees the list when it is given and has no used slot.
    void GiveBack(TGlyphList *list);

    bool empty() const { return m_lists.empty(); }
    int listCount() const { return int(m_lists.size()); }

    // The one cache of the process, or none: made with the first glyph holder (or the first
    // image needed without one) and freed when a holder goes while it holds no list.
    static TGlyphCache *current();
    static TGlyphCache &obtain();
    static void releaseIfEmpty();

private:
    std::vector<std::unique_ptr<TGlyphList>> m_lists;
};

} // namespace quillet
