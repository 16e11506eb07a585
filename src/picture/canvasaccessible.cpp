/*
 * Presents the picture canvas to accessibility tools as a widget with one child interface per row
 * of the map's model. The factory makes a CanvasAccessible for the canvas, which makes each
 * AreaAccessible when it is first asked for and remembers it by row in m_areas. An area's
 * interface copies nothing: name, place and state are read from the document, the selection and
 * the view at each query. Changes are announced separately, by events that carry the row as the
 * child's number.
 */
#include "canvasaccessible.h"

#include "geometry.h"
#include "picturecanvas.h"

#include "map/mapdocument.h"
#include "platformui/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

#include <optional>

namespace quillet {

namespace {

// What a screen reader says of an area: "Area 2, rectangle 010,010,100,050: Home page",
// the status-bar text, else the link, after the colon. A circle, a polygon and the rest of
// the picture are named by their display lines, which begin with their shape.
QString spokenName(int row, const AreaEntry &entry)
{
    // Rows count from 0 and spoken numbers from 1. An entry that has no shape and is not the rest
    // of the picture is also spoken as a rectangle, with its coordinates text.
    const AreaGeometry &geometry = entry.geometry;
    const bool rectangle = !geometry.isRestOfPicture()
                           && (!geometry.shape() || std::holds_alternative<AreaRect>(*geometry.shape()));
    QString name = QStringLiteral("Area %1, %2")
                       .arg(row + 1)
                       .arg(rectangle ? QStringLiteral("rectangle ") + geometry.coordinatesText()
                                      : geometry.displayLine());
    // An empty description is treated like a missing one. The last branch is reached only with a
    // text that is not empty, so the optional holds a value there.
    const QString says = entry.answers.description.value_or(QString()).isEmpty()
                             ? entry.answers.reference.value_or(QString())
                             : *entry.answers.description;
    return says.isEmpty() ? name : name + QStringLiteral(": ") + says;
}

// One entry's area. It has no object of its own: the canvas's interface makes it, and it
// follows its entry's row through the persistent index while entries come and go.
class AreaAccessible final : public QAccessibleInterface {
public:
    AreaAccessible(PictureCanvas *canvas, const QModelIndex &index)
        : m_canvas(canvas), m_index(index)
    {
    }

    const PictureCanvas *canvas() const { return m_canvas; }
    // The row is looked up anew each time, so it is right after rows were inserted above; -1 means
    // the entry is gone.
    int row() const { return m_index.isValid() ? m_index.row() : -1; }

    bool isValid() const override
    {
        // The order matters: the canvas pointer turns null when the canvas is destroyed, so it is
        // tested before the document is reached through it.
        return m_canvas && m_index.isValid() && m_canvas->document().holds(row());
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_canvas->window()->windowHandle(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_canvas);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return spokenName(row(), m_canvas->document().at(row()));
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QRect rect() const override
    {
        const auto shown = shownRect();
        // Only the corner is moved to screen coordinates; the size is the same there.
        return shown ? QRect(m_canvas->viewport()->mapToGlobal(shown->topLeft()), shown->size())
                     : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = m_canvas->selection().isRowSelected(row());
        state.focusable = true;
        state.focused = m_canvas->hasFocus() && m_canvas->selection().currentIndex() == m_index;
        const auto shown = shownRect();
        // An area scrolled out of the viewport is offscreen but not invisible; one without a
        // rectangle is both.
        state.invisible = !shown || !m_canvas->isVisible();
        state.offscreen = !shown || !m_canvas->viewport()->rect().intersects(*shown);
        return state;
    }

private:
    // Where the area stands in the canvas's viewport; nothing while it has no rectangle.
    std::optional<QRect> shownRect() const
    {
        const auto &rect = m_canvas->document().at(row()).geometry.rect();
        if (!rect)
            return {};
        const QRectF scene = sceneRectOf(*rect);
        // Mapping both corners brings in the view's zoom and scroll position. The size is taken as
        // a difference because a QRect built from two points includes the second: from 100 to 150
        // it would be 51 wide, not 50.
        const QPoint topLeft = m_canvas->mapFromScene(scene.topLeft());
        const QPoint end = m_canvas->mapFromScene(scene.bottomRight());
        return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
    }

    QPointer<PictureCanvas> m_canvas;
    QPersistentModelIndex m_index;
};

class CanvasAccessible final : public QAccessibleWidget {
public:
    explicit CanvasAccessible(PictureCanvas *canvas)
        : QAccessibleWidget(canvas, QAccessible::Canvas)
    {
    }

    // The area interfaces have no QObject whose end would remove them from Qt's accessibility
    // cache, so they are deleted here by their ids.
    ~CanvasAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_areas))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QStringLiteral("Picture")
                                         : QAccessibleWidget::text(kind);
    }

    int childCount() const override { return canvas()->model().rowCount(); }
    QAccessibleInterface *child(int index) const override
    {
        // The model gives an invalid index for a row out of range, and no interface is made for
        // it.
        const QModelIndex row = canvas()->model().index(index, 0);
        if (!row.isValid())
            return nullptr;
        // A row asked for the first time gets the id 0, which stands for no interface yet.
        QAccessible::Id &id = m_areas[index];
        // An area made for a row that has since moved or gone is made anew for this one.
        if (id) {
            const auto *area = static_cast<AreaAccessible *>(QAccessible::accessibleInterface(id));
            // If entry 0 is removed, the interface kept under 2 now reports row 1, so it is
            // replaced when child 2 is asked for.
            if (!area || area->row() != index) {
                QAccessible::deleteAccessibleInterface(id);
                id = 0;
            }
        }
        if (!id)
            id = QAccessible::registerAccessibleInterface(new AreaAccessible(canvas(), row));
        // Later calls for an unchanged row return this same registered interface, so tools can
        // hold on to its id.
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *area = dynamic_cast<const AreaAccessible *>(child);
        // A child of another canvas, or an interface of another kind, is not found here and gives
        // -1.
        return area && area->canvas() == canvas() ? area->row() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Going down from the last row gives the later entry where rectangles overlap. An area
        // without a rectangle has an empty one, which contains no point.
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface *area = child(i);
            if (area->rect().contains(x, y))
                return area;
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = canvas()->selection().currentIndex();
        return canvas()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

private:
    PictureCanvas *canvas() const { return static_cast<PictureCanvas *>(widget()); }

    mutable QHash<int, QAccessible::Id> m_areas; // the areas made so far, by row
};

// Returning null for other objects leaves them to Qt's other factories.
QAccessibleInterface *canvasInterface(const QString &, QObject *object)
{
    auto *canvas = qobject_cast<PictureCanvas *>(object);
    return canvas ? new CanvasAccessible(canvas) : nullptr;
}

void notifyArea(PictureCanvas *canvas, int row, QAccessible::Event type)
{
    QAccessibleEvent event(canvas, type);
    // The number has to be the index that child() takes, since Qt uses it to find the area's
    // interface.
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void installCanvasAccessibility()
{
    installAccessibleFactoryOnce<canvasInterface>();
}

void announceAreaSelection(PictureCanvas *canvas, const QItemSelection &selected,
                           const QItemSelection &deselected)
{
    // Removals are announced before additions, one event for each row in the ranges.
    for (const auto &[rows, type] : {std::pair{&deselected, QAccessible::SelectionRemove},
                                     std::pair{&selected, QAccessible::SelectionAdd}}) {
        for (const QItemSelectionRange &range : *rows)
            for (int row = range.top(); row <= range.bottom(); ++row)
                notifyArea(canvas, row, type);
    }
    const QModelIndex current = canvas->selection().currentIndex();
    if (canvas->hasFocus() && current.isValid())
        notifyArea(canvas, current.row(), QAccessible::Focus);
}

} // namespace quillet
