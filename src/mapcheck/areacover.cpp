#include "areacover.h"

#include "visibility.h"
#include "map/shapepixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillet {

namespace {

// Rows from top to bottom, both included, whose pixels are the same runs.
struct Band {
    int top = 0;
    int bottom = 0;
    QList<PixelSpan> spans;
};

using Bands = QList<Band>;

// A rectangle's corners in order, as a page's reader puts them.
AreaRect ordered(const AreaRect &rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
            std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

Bands bandsOf(const AreaShape &shape)
{
    if (const auto *rect = std::get_if<AreaRect>(&shape)) {
        const AreaRect r = ordered(*rect);
        return {Band{r.top, r.bottom, {PixelSpan{r.left, r.right}}}};
    }
    const QRect reach = pixelBounds(shape);
    Bands bands;
    bands.reserve(std::min(qsizetype(reach.height()), qsizetype(4096)));
    for (int row = reach.top(); row <= reach.bottom(); ++row) {
        QList<PixelSpan> spans = rowSpans(shape, row);
        if (spans.isEmpty())
            continue;
        if (!bands.isEmpty() && bands.last().bottom == row - 1 && bands.last().spans == spans)
            bands.last().bottom = row;
        else
            bands << Band{row, row, std::move(spans)};
    }
    return bands;
}

Bands clipped(const Bands &bands, const QRect &bounds)
{
    Bands inside;
    for (const Band &band : bands) {
        const int top = std::max(band.top, bounds.top());
        const int bottom = std::min(band.bottom, bounds.bottom());
        if (top > bottom)
            continue;
        QList<PixelSpan> spans;
        for (const PixelSpan &span : band.spans) {
            const int first = std::max(span.first, bounds.left());
            const int last = std::min(span.last, bounds.right());
            if (first <= last)
                spans << PixelSpan{first, last};
        }
        if (!spans.isEmpty())
            inside << Band{top, bottom, std::move(spans)};
    }
    return inside;
}

qint64 pixelCount(const Bands &bands)
{
    qint64 count = 0;
    for (const Band &band : bands) {
        qint64 width = 0;
        for (const PixelSpan &span : band.spans)
            width += span.last - span.first + 1;
        count += width * (band.bottom - band.top + 1);
    }
    return count;
}

QRect boxOf(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The bounding box of bands that hold a pixel.
QRect outerBox(const Bands &bands)
{
    QRect box;
    for (const Band &band : bands)
        box |= boxOf(band.spans.first().first, band.top, band.spans.last().last, band.bottom);
    return box;
}

qint64 boxPixels(const QRect &box)
{
    return box.isEmpty() ? 0 : qint64(box.width()) * box.height();
}

// A box of pixels all inside the area: the largest of its bands' runs, or for a circle the
// square inside it where that is larger.
QRect innerBox(const AreaShape &shape, const Bands &inside, const QRect &bounds)
{
    QRect best;
    for (const Band &band : inside) {
        for (const PixelSpan &span : band.spans) {
            const QRect box = boxOf(span.first, band.top, span.last, band.bottom);
            if (boxPixels(box) > boxPixels(best))
                best = box;
        }
    }
    if (const auto *circle = std::get_if<AreaCircle>(&shape)) {
        int reach = int(circle->radius / std::sqrt(2.0));
        while (reach > 0 && 2 * qint64(reach) * reach > qint64(circle->radius) * circle->radius)
            --reach;
        const QPoint corner(reach, reach);
        const QRect square =
            QRect(circle->centre - corner, circle->centre + corner).intersected(bounds);
        if (boxPixels(square) > boxPixels(best))
            best = square;
    }
    return best;
}

void addBoxes(QList<ColourBox> &boxes, const QRect &box, int colour)
{
    boxes << ColourBox{box.left(), box.top(), box.right(), box.bottom(), colour};
}

// The runs of the bands on the row, or none.
const QList<PixelSpan> *spansAt(const Bands &bands, int row)
{
    const auto band = std::lower_bound(bands.begin(), bands.end(), row,
                                       [](const Band &x, int r) { return x.bottom < r; });
    return band != bands.end() && band->top <= row ? &band->spans : nullptr;
}

// Takes from `left` the pixels the runs hold, into `rest`; whether any was taken.
bool takeFrom(const std::vector<PixelSpan> &left, const QList<PixelSpan> &taken,
              std::vector<PixelSpan> &rest)
{
    rest.clear();
    bool any = false;
    auto t = taken.begin();
    for (PixelSpan span : left) {
        while (t != taken.end() && t->last < span.first)
            ++t;
        for (auto u = t; u != taken.end() && u->first <= span.last; ++u) {
            any = true;
            if (u->first > span.first)
                rest.push_back({span.first, u->first - 1});
            span.first = u->last + 1;
            if (span.first > span.last)
                break;
        }
        if (span.first <= span.last)
            rest.push_back(span);
    }
    return any;
}

// Walks down a list of bands row by row, each row at or below the last one asked for.
class BandCursor {
public:
    BandCursor(const Bands &bands, int top)
        : m_at(std::lower_bound(bands.begin(), bands.end(), top,
                                [](const Band &x, int row) { return x.bottom < row; })),
          m_end(bands.end())
    {
    }

    // The runs of the bands on the row, or none.
    const QList<PixelSpan> *at(int row)
    {
        while (m_at != m_end && m_at->bottom < row)
            ++m_at;
        return m_at != m_end && m_at->top <= row ? &m_at->spans : nullptr;
    }

private:
    Bands::const_iterator m_at;
    Bands::const_iterator m_end;
};

// Whether every pixel of `own` on the row is taken by the areas near it, earlier ones first,
// their runs there given by `theirs` (k: the k-th area near); marks those that take some.
// `left` and `rest` are room to work in.
template<typename Theirs>
bool rowTaken(const QList<PixelSpan> &own, qsizetype nearCount, Theirs theirs,
              std::vector<bool> &takes, std::vector<PixelSpan> &left,
              std::vector<PixelSpan> &rest)
{
    left.assign(own.begin(), own.end());
    for (qsizetype k = 0; k < nearCount && !left.empty(); ++k) {
        const QList<PixelSpan> *spans = theirs(k);
        if (spans && takeFrom(left, *spans, rest)) {
            takes[std::size_t(k)] = true;
            left.swap(rest);
        }
    }
    return left.empty();
}

// Whether every pixel of `area` is taken by the areas `near`, earlier ones first, and if so
// which of them take some: row by row, over stretches of rows whose runs all stay the same.
bool hiddenBy(const Bands &area, const QList<Bands> &inside, const QList<int> &near,
              QList<int> &coveredBy)
{
    std::vector<bool> takes(std::size_t(near.size()), false);
    std::vector<PixelSpan> left, rest;
    // The middle row first: most areas in doubt show there and need no more.
    const Band &middle = area[area.size() / 2];
    const int middleRow = middle.top + (middle.bottom - middle.top) / 2;
    const auto theirsOnMiddle = [&](qsizetype k) { return spansAt(inside[near[k]], middleRow); };
    if (!rowTaken(middle.spans, near.size(), theirsOnMiddle, takes, left, rest))
        return false;

    const int top = area.first().top;
    const int bottom = area.last().bottom;
    std::vector<int> cuts;
    for (const Band &band : area) {
        cuts.push_back(band.top);
        cuts.push_back(band.bottom + 1);
    }
    std::vector<BandCursor> cursors;
    cursors.reserve(std::size_t(near.size()));
    for (int k : near) {
        cursors.emplace_back(inside[k], top);
        const Bands &bands = inside[k];
        auto band = std::lower_bound(bands.begin(), bands.end(), top,
                                     [](const Band &x, int row) { return x.bottom < row; });
        for (; band != bands.end() && band->top <= bottom; ++band) {
            if (band->top > top)
                cuts.push_back(band->top);
            if (band->bottom < bottom)
                cuts.push_back(band->bottom + 1);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    BandCursor ownCursor(area, top);
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
        const int row = cuts[c];
        const QList<PixelSpan> *own = ownCursor.at(row);
        const auto theirs = [&](qsizetype k) { return cursors[std::size_t(k)].at(row); };
        if (own && !rowTaken(*own, near.size(), theirs, takes, left, rest))
            return false;
    }
    for (qsizetype k = 0; k < near.size(); ++k) {
        if (takes[std::size_t(k)])
            coveredBy << near[k];
    }
    return true;
}

// The areas whose bounding boxes fall in each cell of a grid over the bounds; an area over
// many cells is kept apart, in a list every search goes through.
class BoxGrid {
public:
    BoxGrid(const QList<QRect> &boxes, const QRect &bounds) : m_boxes(boxes), m_bounds(bounds)
    {
        const int side = std::clamp(int(std::sqrt(double(boxes.size()))), 1, 512);
        m_cellWidth = std::max(1, (bounds.width() + side - 1) / side);
        m_cellHeight = std::max(1, (bounds.height() + side - 1) / side);
        m_columns = (bounds.width() + m_cellWidth - 1) / m_cellWidth;
        m_cells.resize(std::size_t(m_columns) * ((bounds.height() + m_cellHeight - 1) / m_cellHeight));
        m_stamp.assign(std::size_t(boxes.size()), -1);
        for (int i = 0; i < boxes.size(); ++i) {
            if (boxes[i].isEmpty())
                continue;
            const QRect cells = cellsOf(boxes[i]);
            if (qint64(cells.width()) * cells.height() > kManyCells) {
                m_large.push_back(i);
                continue;
            }
            for (int y = cells.top(); y <= cells.bottom(); ++y)
                for (int x = cells.left(); x <= cells.right(); ++x)
                    m_cells[std::size_t(y) * m_columns + x].push_back(i);
        }
    }

    // The areas before `before` whose boxes meet the box, in order.
    QList<int> meeting(const QRect &box, int before)
    {
        QList<int> found;
        const auto take = [&](int i) {
            if (i < before && m_stamp[std::size_t(i)] != before && m_boxes[i].intersects(box)) {
                m_stamp[std::size_t(i)] = before;
                found << i;
            }
        };
        const QRect cells = cellsOf(box);
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            for (int x = cells.left(); x <= cells.right(); ++x)
                for (int i : m_cells[std::size_t(y) * m_columns + x])
                    take(i);
        for (int i : m_large)
            take(i);
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    static constexpr int kManyCells = 64;

    QRect cellsOf(const QRect &box) const
    {
        const QRect inside = box.intersected(m_bounds);
        return QRect(QPoint((inside.left() - m_bounds.left()) / m_cellWidth,
                            (inside.top() - m_bounds.top()) / m_cellHeight),
                     QPoint((inside.right() - m_bounds.left()) / m_cellWidth,
                            (inside.bottom() - m_bounds.top()) / m_cellHeight));
    }

    const QList<QRect> &m_boxes;
    QRect m_bounds;
    int m_cellWidth = 1;
    int m_cellHeight = 1;
    int m_columns = 1;
    std::vector<std::vector<int>> m_cells;
    std::vector<int> m_large;
    std::vector<int> m_stamp;
};

} // namespace

QList<AreaCover> coverOf(const QList<std::optional<AreaShape>> &areas, const QRect &bounds)
{
    const int count = int(areas.size());
    QList<AreaCover> covers(count);
    QList<Bands> inside(count);
    QList<QRect> outer(count);
    QList<ColourBox> probes;
    probes.reserve(2 * count);
    for (int i = 0; i < count; ++i) {
        if (!areas[i])
            continue;
        Bands whole = bandsOf(*areas[i]);
        const qint64 all = pixelCount(whole);
        // Most areas lie wholly on the picture: their bands need no copy.
        const bool within = bounds.contains(pixelBounds(*areas[i]));
        inside[i] = within ? std::move(whole) : clipped(whole, bounds);
        const qint64 in = within ? all : pixelCount(inside[i]);
        AreaCover &cover = covers[i];
        if (in == 0) {
            cover.outside = AreaCover::Outside::Wholly;
            continue;
        }
        if (in < all) {
            cover.outside = AreaCover::Outside::Partly;
            if (!std::holds_alternative<AreaRect>(*areas[i]))
                cover.percentOutside = std::clamp(int(std::lround(100.0 * (all - in) / all)), 1, 99);
        }
        // Colour 2i is a box inside the area, which shows if the area does; 2i + 1 its
        // bounding box, which covers at least what the area covers.
        outer[i] = outerBox(inside[i]);
        const QRect probe = innerBox(*areas[i], inside[i], bounds);
        addBoxes(probes, probe, 2 * i);
        if (probe != outer[i])
            addBoxes(probes, outer[i], 2 * i + 1);
    }

    const QList<bool> shown = visibleColours(probes, 2 * count);
    BoxGrid grid(outer, bounds);
    for (int i = 0; i < count; ++i) {
        if (inside[i].isEmpty() || shown[2 * i])
            continue;
        // In doubt: the area's own pixels against those of the earlier areas near it.
        covers[i].hidden = hiddenBy(inside[i], inside, grid.meeting(outer[i], i), covers[i].coveredBy);
    }
    return covers;
}

} // namespace quillet
