#include "visibility.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <vector>

namespace quillet {

namespace {

// Stands for no colour: the picture's own pixels, below every box.
constexpr int kNone = std::numeric_limits<int>::max();

class ColourTree {
public:
    ColourTree(int leaves, const std::vector<bool> &seen)
        : m_leaves(leaves), m_nodes(4 * std::size_t(std::max(leaves, 1))), m_seen(seen)
    {
    }

    void insert(int first, int last, int colour) { update(1, 0, m_leaves - 1, first, last, colour, Op::Insert); }
    void erase(int first, int last, int colour) { update(1, 0, m_leaves - 1, first, last, colour, Op::Erase); }
    // Recomputes the nodes of the span after a colour there was seen.
    void refresh(int first, int last) { update(1, 0, m_leaves - 1, first, last, kNone, Op::Refresh); }

    // The lowest colour shown somewhere that is not yet seen, or kNone.
    int unseen() const { return m_nodes[1].unseen; }

private:
    enum class Op { Insert, Erase, Refresh };

    struct Node {
        // Of the boxes that span this node and not its parent, sorted: few at a time, so
        // kept in the node itself.
        QVarLengthArray<int, 2> colours;
        int unseen = kNone;         // the lowest unseen colour shown within the node
        int highest = kNone;        // the highest colour shown within it (kNone: a bare pixel)
    };

    void update(std::size_t node, int low, int high, int first, int last, int colour, Op op)
    {
        if (last < low || high < first)
            return;
        Node &n = m_nodes[node];
        if (first <= low && high <= last) {
            if (op == Op::Insert)
                n.colours.insert(std::lower_bound(n.colours.begin(), n.colours.end(), colour), colour);
            else if (op == Op::Erase)
                n.colours.erase(std::lower_bound(n.colours.begin(), n.colours.end(), colour));
        } else {
            const int middle = low + (high - low) / 2;
            update(2 * node, low, middle, first, last, colour, op);
            update(2 * node + 1, middle + 1, high, first, last, colour, op);
        }
        recompute(node, low == high);
    }

    void recompute(std::size_t node, bool leaf)
    {
        Node &n = m_nodes[node];
        const int top = n.colours.empty() ? kNone : n.colours.front();
        const int belowUnseen =
            leaf ? kNone : std::min(m_nodes[2 * node].unseen, m_nodes[2 * node + 1].unseen);
        const int belowHighest =
            leaf ? kNone
                 : std::max(m_nodes[2 * node].highest, m_nodes[2 * node + 1].highest);
        if (top < belowUnseen) {
            // The node's own top colour lies over every unseen colour below: it shows where
            // something higher than it would, and hides the rest.
            n.unseen = (!m_seen[top] && top < belowHighest) ? top : kNone;
        } else {
            n.unseen = belowUnseen;
        }
        n.highest = std::min(top, belowHighest);
    }

    int m_leaves;
    std::vector<Node> m_nodes;
    const std::vector<bool> &m_seen;
};

struct Event {
    int row;
    int box;
    bool starts;
};

} // namespace

QList<bool> visibleColours(const QList<ColourBox> &boxes, int colours)
{
    std::vector<bool> seen(std::size_t(colours), false);
    if (boxes.isEmpty())
        return QList<bool>(colours, false);

    // Columns cut where a box begins or ends; leaf k runs from edges[k] up to edges[k + 1].
    std::vector<int> edges;
    edges.reserve(std::size_t(boxes.size()) * 2);
    for (const ColourBox &box : boxes) {
        edges.push_back(box.left);
        edges.push_back(box.right + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const auto leafOf = [&](int x) {
        return int(std::lower_bound(edges.begin(), edges.end(), x) - edges.begin());
    };

    std::vector<Event> events;
    events.reserve(std::size_t(boxes.size()) * 2);
    for (int i = 0; i < boxes.size(); ++i) {
        events.push_back({boxes[i].top, i, true});
        events.push_back({boxes[i].bottom + 1, i, false});
    }
    std::sort(events.begin(), events.end(),
              [](const Event &a, const Event &b) { return a.row < b.row; });

    ColourTree tree(int(edges.size()) - 1, seen);
    // The boxes of each colour spanning the sweep's row, to refresh once it is seen.
    std::vector<QVarLengthArray<int, 1>> open(static_cast<std::size_t>(colours));
    for (std::size_t e = 0; e < events.size();) {
        const int row = events[e].row;
        for (; e < events.size() && events[e].row == row; ++e) {
            const int index = events[e].box;
            const ColourBox &box = boxes[index];
            const int first = leafOf(box.left);
            const int last = leafOf(box.right + 1) - 1;
            QVarLengthArray<int, 1> &boxesOpen = open[std::size_t(box.colour)];
            if (events[e].starts) {
                tree.insert(first, last, box.colour);
                boxesOpen.push_back(index);
            } else {
                tree.erase(first, last, box.colour);
                boxesOpen.erase(std::find(boxesOpen.begin(), boxesOpen.end(), index));
            }
        }
        // The rows from here to the next event look alike: take every colour they show.
        for (int colour; (colour = tree.unseen()) != kNone;) {
            seen[std::size_t(colour)] = true;
            for (int index : open[std::size_t(colour)])
                tree.refresh(leafOf(boxes[index].left), leafOf(boxes[index].right + 1) - 1);
        }
    }
    return QList<bool>(seen.begin(), seen.end());
}

} // namespace quillet
