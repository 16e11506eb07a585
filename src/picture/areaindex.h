#pragma once

#include <QList>
#include <QRect>

#include <algorithm>

namespace quillet {

// Where the areas lie on the picture: each area's key is kept in the cells of a grid that
// its bounds meet, so that finding the areas near a point or a part of the picture looks
// only at the cells that part covers, however many areas the map holds.
template <typename Key>
class AreaIndex {
public:
    // An index over bounds holding nothing; bounds that stand outside count in the edge
    // cells.
    explicit AreaIndex(const QRect &bounds = QRect(0, 0, 1, 1)) { reset(bounds); }

    // Empties the index and spreads its cells over bounds.
    void reset(const QRect &bounds)
    {
        m_bounds = bounds.isEmpty() ? QRect(0, 0, 1, 1) : bounds;
        m_cellWidth = (m_bounds.width() + kCells - 1) / kCells;
        m_cellHeight = (m_bounds.height() + kCells - 1) / kCells;
        m_cells = QList<QList<Key>>(kCells * kCells);
    }

    void insert(Key key, const QRect &bounds)
    {
        forCells(*this, bounds, [&](QList<Key> &cell) { cell.append(key); });
    }

    // Takes out the key put in with those bounds.
    void remove(Key key, const QRect &bounds)
    {
        forCells(*this, bounds, [&](QList<Key> &cell) { cell.removeOne(key); });
    }

    // The keys whose bounds may meet the rectangle, each once, in no order.
    QList<Key> near(const QRect &rect) const
    {
        QList<Key> keys;
        int cells = 0;
        forCells(*this, rect, [&](const QList<Key> &cell) {
            keys.append(cell);
            ++cells;
        });
        if (cells > 1) {
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        }
        return keys;
    }

private:
    static constexpr int kCells = 64; // across and down

    int column(int x) const { return std::clamp((x - m_bounds.left()) / m_cellWidth, 0, kCells - 1); }
    int row(int y) const { return std::clamp((y - m_bounds.top()) / m_cellHeight, 0, kCells - 1); }

    // Visits the cells the rectangle meets, of a changing or an unchanging index.
    static void forCells(auto &index, const QRect &rect, const auto &visit)
    {
        if (rect.isEmpty())
            return;
        const int right = index.column(rect.right());
        const int bottom = index.row(rect.bottom());
        for (int y = index.row(rect.top()); y <= bottom; ++y) {
            for (int x = index.column(rect.left()); x <= right; ++x)
                visit(index.m_cells[y * kCells + x]);
        }
    }

    QRect m_bounds;
    int m_cellWidth = 1;
    int m_cellHeight = 1;
    QList<QList<Key>> m_cells;
};

} // namespace quillet
