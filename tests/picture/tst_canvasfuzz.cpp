#include "windowfixture.h"

#include <random>

using namespace quillet;

namespace {

// Random gestures over a picture window and its map, as a user could make them in any order:
// selecting, putting in and taking out polygon points, moving, resizing, deleting, undoing
// and redoing. Each sequence comes from its seed, so a failure replays exactly.
class CanvasFuzzer {
public:
    CanvasFuzzer(WindowFixture &f, unsigned seed) : m_f(f), m_random(seed) {}

    void step()
    {
        // Weighted towards what changes the map under the window's own state: points put in
        // and chosen, undo and redo, Delete.
        switch (below(16)) {
        case 0: addArea(); break;
        case 1: m_f.select(below(m_f.document.count() + 1) - 1); break;
        case 2: m_f.click(at(), modifiers()); break;
        case 3:
        case 4: m_f.doubleClick(at()); break; // a point put on an edge, or the properties
        case 5: m_f.click(at()); break;       // a point chosen
        case 6: m_f.drag(at(), at(), modifiers()); break; // a move, a resize or a band
        case 7: key(Qt::Key_Left + below(4), below(2) ? Qt::ShiftModifier : Qt::NoModifier); break;
        case 8:
        case 9: key(Qt::Key_Z, Qt::ControlModifier); break;
        case 10: key(Qt::Key_Y, Qt::ControlModifier); break;
        case 11:
        case 12: key(Qt::Key_Delete); break;
        case 13:
        case 14: { // the map changed while the button is held
            m_f.press(at());
            m_f.moveTo(at());
            key(below(2) ? Qt::Key_Z : Qt::Key_Delete, below(2) ? Qt::ControlModifier
                                                                : Qt::NoModifier);
            m_f.moveTo(at());
            m_f.release(at());
            break;
        }
        case 15: m_f.press(at()); m_f.moveTo(at()); key(Qt::Key_Escape); m_f.release(at()); break;
        }
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&m_f.canvas(), Qt::Key(key), modifiers);
    }

    Qt::KeyboardModifiers modifiers()
    {
        static const Qt::KeyboardModifiers kinds[] = {{}, {}, Qt::ShiftModifier,
                                                      Qt::ControlModifier};
        return kinds[below(4)];
    }

    QPoint pixel() { return {below(400), below(300)}; }

    void addArea()
    {
        const QPoint a = pixel();
        const QPoint b = pixel();
        AreaShape shape;
        switch (below(3)) {
        case 0:
            shape = AreaRect{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                             std::max(a.y(), b.y())};
            break;
        case 1: shape = AreaCircle{a, 1 + below(60)}; break;
        default: {
            AreaPolygon polygon;
            for (int i = below(4) + kLeastPolygonPoints; i > 0; --i)
                polygon.points << pixel();
            shape = polygon;
        }
        }
        AreaEntry entry;
        entry.geometry = AreaGeometry(shape);
        m_f.document.addEntry(entry);
    }

    // A view point where gestures do something: mostly on a point, an edge or the middle of
    // an area, sometimes anywhere.
    QPoint at()
    {
        const int count = m_f.document.count();
        if (count == 0 || below(5) == 0)
            return m_f.viewOfPixel(below(400), below(300));
        const int selected = m_f.selectedRow();
        const int row = selected >= 0 && below(4) ? selected : below(count);
        const std::optional<AreaShape> &shape = m_f.document.at(row).geometry.shape();
        if (!shape)
            return m_f.viewOfPixel(below(400), below(300));
        const QList<QPoint> points = std::visit(
            Overloaded{[](const AreaRect &r) {
                           return QList<QPoint>{{r.left, r.top}, {r.right, r.bottom},
                                                {r.left, (r.top + r.bottom) / 2},
                                                {(r.left + r.right) / 2, r.top}};
                       },
                       [](const AreaCircle &c) {
                           return QList<QPoint>{c.centre, c.centre + QPoint(c.radius, 0)};
                       },
                       [](const AreaPolygon &p) {
                           QList<QPoint> points = p.points;
                           for (int i = 0; i < p.points.size(); ++i)
                               points << (p.points.at(i) + p.points.at((i + 1) % p.points.size())) / 2;
                           return points;
                       }},
            *shape);
        return m_f.viewOf(QPointF(points.at(below(int(points.size())))));
    }

    WindowFixture &m_f;
    std::mt19937 m_random;
};

// What a window shows of its map with nothing selected.
QImage shownMap(WindowFixture &f)
{
    f.selection.clearSelection();
    return f.viewport()->grab().toImage();
}

} // namespace

class TestCanvasFuzz : public QObject {
    Q_OBJECT
private slots:
    void randomGesturesKeepTheWindowAndTheMapWhole_data();
    void randomGesturesKeepTheWindowAndTheMapWhole();
};

void TestCanvasFuzz::randomGesturesKeepTheWindowAndTheMapWhole_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 20; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Whatever the gestures, the window survives them, the map keeps shapes it can hold, undoing
// every step gives back the empty map and redoing them the map reached, and the window shows
// what a window opened afresh over that map shows.
void TestCanvasFuzz::randomGesturesKeepTheWindowAndTheMapWhole()
{
    QFETCH(unsigned, seed);
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    CanvasFuzzer fuzzer(f, seed);
    for (int i = 0; i < 300; ++i) {
        fuzzer.step();
        for (const AreaEntry &entry : f.document.entries()) {
            if (const auto *polygon = std::get_if<AreaPolygon>(&*entry.geometry.shape()))
                QVERIFY2(polygon->points.size() >= kLeastPolygonPoints, qPrintable(QString::number(i)));
        }
    }
    const QList<AreaEntry> reached = f.document.entries();
    QUndoStack &undo = f.document.undoStack();
    const int steps = undo.index();
    undo.setIndex(0);
    QVERIFY(f.document.entries().isEmpty());
    undo.setIndex(steps);
    QCOMPARE(f.document.entries(), reached);

    WindowFixture fresh;
    for (const AreaEntry &entry : reached)
        fresh.document.addEntry(entry);
    QCOMPARE(shownMap(f), shownMap(fresh));
}

QTEST_MAIN(TestCanvasFuzz)
#include "tst_canvasfuzz.moc"
