#include "picturecanvas.h"

#include "areaitem.h"
#include "canvasaccessible.h"
#include "areaselection.h"
#include "maplayer.h"
#include "shapeoutline.h"
#include "snapaid.h"

#include "map/constraints.h"

#include "map/mapdocument.h"
#include "platform/rowselection.h"

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>
#include <utility>

namespace quillet {

namespace {

// How near a handle a press must be, in view pixels, to take it.
constexpr double kHandleReach = 5;

// The room kept around the selected areas when zooming brings them into view, in view pixels.
constexpr int kSelectionMargin = 16;

// Stacking on the scene: the picture, the grid, the areas, the selected area, the shape
// being drawn, the guides of snapping.
constexpr double kGridLayer = 1;
constexpr double kAreaLayer = 2;
constexpr double kSelectedLayer = 3;
constexpr double kSketchLayer = 4;
constexpr double kGuideLayer = 5;


// The nudge an arrow key asks for: one step, ten with Shift.
QPoint nudgeOf(const QKeyEvent &key, int unit)
{
    const int step = unit * (key.modifiers() & Qt::ShiftModifier ? 10 : 1);
    switch (key.key()) {
    case Qt::Key_Left: return {-step, 0};
    case Qt::Key_Right: return {step, 0};
    case Qt::Key_Up: return {0, -step};
    case Qt::Key_Down: return {0, step};
    default: return {};
    }
}

} // namespace

PictureCanvas::PictureCanvas(MapDocument &document, const QAbstractItemModel &model,
                             QItemSelectionModel &selection, QWidget *parent)
    : QGraphicsView(parent)
    , m_document(document)
    , m_selection(selection)
    , m_model(model)
    , m_picture(m_scene.addPixmap({}))
    , m_sketch(m_scene.addPath({}))
    , m_draft(m_scene, kSketchLayer)
    , m_layer(new MapLayer(m_index))
    , m_snap(new SnapAid(m_scene, kGridLayer, kGuideLayer, this))
{
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_layer->setZValue(kAreaLayer);
    m_scene.addItem(m_layer);
    setScene(&m_scene);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Outlines and handles are drawn in view pixels and reach past their items' scene
    // bounds, so a partial update would leave traces of them.
    setViewportUpdateMode(FullViewportUpdate);
    setTransformationAnchor(NoAnchor);
    // A picture smaller than the view stays at its top left: centred, it could stand half a
    // view pixel off, and view and picture pixels would no longer meet.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setInteractive(false);
    // Around the picture, so that its edge shows on a light picture.
    setBackgroundBrush(palette().color(QPalette::Dark));
    m_picture->setTransformationMode(Qt::FastTransformation);
    m_picture->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    QPen sketchPen(Qt::black, 1, Qt::DashLine);
    sketchPen.setCosmetic(true);
    m_sketch->setPen(sketchPen);
    m_sketch->setBrush(QColor(255, 255, 255, 80));
    m_sketch->setZValue(kSketchLayer);
    m_sketch->hide();
    setPicture({}, {});
    rebuildItems();

    connect(&document, &MapDocument::entriesInserted, this, [this](int first, int count) {
        m_chosen.reset();
        insertItems(first, count);
        renumberFrom(first + count);
        showMapChange();
    });
    connect(&document, &MapDocument::entriesRemoved, this, [this](int first, int count) {
        m_chosen.reset();
        removeItems(first, count);
        renumberFrom(first);
        showMapChange();
    });
    connect(&document, &MapDocument::entryChanged, this, [this](int index) {
        keepChosenPointOf(index);
        removeItems(index, 1);
        insertItems(index, 1);
        showMapChange();
    });
    connect(&document, &MapDocument::entriesReset, this, [this] {
        m_chosen.reset();
        rebuildItems();
        showMapChange();
    });
    connect(&selection, &QItemSelectionModel::selectionChanged, this,
            &PictureCanvas::showSelection);
    installCanvasAccessibility();
    connect(&selection, &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                announceAreaSelection(this, selected, deselected);
            });
}

PictureCanvas::~PictureCanvas()
{
    qDeleteAll(m_items);
}

// A polygon moved or reshaped point by point keeps its chosen point; one whose points came
// and went, as by an undo, or that is no longer a polygon, has none.
void PictureCanvas::keepChosenPointOf(int index)
{
    if (!m_chosen || m_chosen->entry != index)
        return;
    const std::optional<AreaShape> &shape = shapeOfEntry(index);
    const auto *polygon = shape ? std::get_if<AreaPolygon>(&*shape) : nullptr;
    const AreaItem *item = m_items.at(index);
    const auto *drawn = item ? std::get_if<AreaPolygon>(&item->areaShape()) : nullptr;
    if (!polygon || !drawn || polygon->points.size() != drawn->points.size())
        m_chosen.reset();
}

void PictureCanvas::setPicture(QImage image, const QSize &size)
{
    cancelPress();
    m_draft.clear();
    m_pictureSize = size;
    replaceImage(std::move(image));
    m_scene.setSceneRect(QRectF(areaBounds(size)));
    m_snap->setBounds(m_scene.sceneRect());
    m_layer->setBounds(m_scene.sceneRect());
    m_index.reset(areaBounds(size));
    for (AreaItem *item : std::as_const(m_items)) {
        if (item)
            m_index.insert(item, item->boundingRect().toRect());
    }
    m_placed = false;
    countAreasOutside();
    if (isVisible())
        showWholeOrActualSize();
}

void PictureCanvas::replaceImage(QImage image)
{
    // The scene counts in the file's pixels; a picture decoded smaller is stretched back.
    m_picture->setTransform(
        image.isNull() ? QTransform()
                       : QTransform::fromScale(double(m_pictureSize.width()) / image.width(),
                                               double(m_pictureSize.height()) / image.height()));
    m_picture->setPixmap(QPixmap::fromImage(std::move(image)));
}

// A new picture shows whole, but never magnified, and follows the window's size until it is
// zoomed. Until the canvas is on screen its viewport has no size to fit in, so a picture
// given before waits for the first show.
// Only around the picture: under it the fill would be painted over at once, and on a large
// view that is a frame's largest cost after the picture itself.
void PictureCanvas::drawBackground(QPainter *painter, const QRectF &rect)
{
    const QRectF picture = m_picture->sceneBoundingRect();
    if (m_picture->pixmap().isNull() || !picture.intersects(rect))
        return QGraphicsView::drawBackground(painter, rect);
    const QRectF shown = rect & picture;
    const QRectF around[] = {{rect.left(), rect.top(), rect.width(), shown.top() - rect.top()},
                             {rect.left(), shown.bottom(), rect.width(), rect.bottom() - shown.bottom()},
                             {rect.left(), shown.top(), shown.left() - rect.left(), shown.height()},
                             {shown.right(), shown.top(), rect.right() - shown.right(), shown.height()}};
    for (const QRectF &part : around) {
        if (part.width() > 0 && part.height() > 0)
            painter->fillRect(part, backgroundBrush());
    }
}

void PictureCanvas::showWholeOrActualSize()
{
    m_placed = true;
    m_fitLimit = 1.0;
    showFit();
}

void PictureCanvas::showFit()
{
    applyZoom(std::min(*m_fitLimit, fitZoom(sceneRect().size().toSize(), viewport()->size())), {});
    centerOn(sceneRect().center());
}

void PictureCanvas::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (!m_placed)
        showWholeOrActualSize();
}

void PictureCanvas::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_placed && m_fitLimit)
        showFit();
}

void PictureCanvas::zoomAt(double zoom, const QPoint &viewPoint)
{
    m_fitLimit.reset();
    applyZoom(zoom, viewPoint);
}

void PictureCanvas::applyZoom(double zoom, const QPoint &viewPoint)
{
    const QPointF fixed = mapToScene(viewPoint);
    const double before = m_zoom;
    m_zoom = clampedZoom(zoom);
    setTransform(QTransform::fromScale(m_zoom, m_zoom));
    const QPointF drift = viewAt(fixed, m_zoom, mapToScene(QPoint())) - QPointF(viewPoint);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(drift.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(drift.y()));
    if (m_zoom != before)
        emit zoomChanged(m_zoom);
}

void PictureCanvas::zoomIn()
{
    zoomKeepingTheSelection(zoomedIn(m_zoom));
}

void PictureCanvas::zoomOut()
{
    zoomKeepingTheSelection(zoomedOut(m_zoom));
}

void PictureCanvas::showActualSize()
{
    zoomKeepingTheSelection(1.0);
}

// Zooming from the keyboard or the menu centres on the selected areas and keeps them in view;
// without a selection it keeps the middle of the view.
void PictureCanvas::zoomKeepingTheSelection(double zoom)
{
    QRectF selected;
    for (int row : selectedEntries())
        selected |= QRectF(pixelBounds(*shapeOfEntry(row)));
    zoomAt(zoom, selected.isEmpty() ? viewport()->rect().center()
                                    : mapFromScene(selected.center()));
    if (!selected.isEmpty())
        ensureVisible(selected, kSelectionMargin, kSelectionMargin);
}

void PictureCanvas::fitToWindow()
{
    m_fitLimit = kMaxZoom;
    showFit();
}

void PictureCanvas::setTool(DrawingTool tool)
{
    cancelPress();
    m_draft.clear();
    m_tool = tool;
}

void PictureCanvas::showDrawn(const std::optional<AreaShape> &shape)
{
    if (shape)
        m_sketch->setPath(shapeOutline(*shape));
    m_sketch->setVisible(shape.has_value());
}

void PictureCanvas::deleteSelected()
{
    const QList<int> rows = selectedEntries();
    if (rows.size() == 1 && m_chosen && m_chosen->entry == rows.first()) {
        const auto fewer =
            withoutPoint(std::get<AreaPolygon>(*shapeOfEntry(rows.first())), m_chosen->point);
        if (!fewer)
            return QApplication::beep(); // a polygon keeps three points
        m_chosen.reset();
        return changeShape(rows.first(), *fewer, MapDocument::Gesture::Drag);
    }
    m_document.deleteEntries(rows, QStringLiteral("Delete"));
}

std::optional<int> PictureCanvas::selectedEntry() const
{
    const QList<int> rows = selectedEntries();
    return rows.size() == 1 ? std::optional(rows.first()) : std::nullopt;
}

QList<int> PictureCanvas::selectedEntries() const
{
    QList<int> rows = rowsOfSelection(m_selection.selection());
    rows.removeIf([this](int row) { return !m_document.holds(row) || !shapeOfEntry(row); });
    return rows;
}

void PictureCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QGraphicsView::mousePressEvent(event);
    const QPoint view = event->position().toPoint();
    const QPointF point = mapToScene(view);
    // While a polygon is being drawn every click is one of its points.
    if (m_draft.isActive())
        return polygonClick(point, event->modifiers());
    Press press;
    press.view = view;
    press.pixel = pixelAt(point);
    press.modifiers = event->modifiers();
    const auto alone = selectedEntry();
    const std::optional<ChosenPoint> chosen = std::exchange(m_chosen, std::nullopt);
    bool onEdge = false;
    if (alone) {
        const AreaShape shape = *shapeOfEntry(*alone);
        const ShapeGrip grip = shapeGripAt(shape, point, m_zoom, kHandleReach);
        const auto *polygon = std::get_if<AreaPolygon>(&shape);
        if (grip.part == ShapeGrip::Part::Handle) {
            press.kind = Press::Kind::Resize;
            press.entry = alone;
            press.grip = grip;
            press.items = {m_items.at(*alone)};
            m_press = press;
            if (polygon)
                m_chosen = ChosenPoint{*alone, grip.handle};
            return showSelection();
        }
        // Just off a polygon's edge still takes the polygon, for a double-click to put a
        // point there.
        onEdge = polygon && edgeAt(*polygon, point, m_zoom, kHandleReach);
    }
    if (chosen)
        showSelection();
    press.entry = onEdge ? alone : entryAt(point);
    if (!press.entry) {
        const bool band = press.modifiers & Qt::ShiftModifier && m_tool != DrawingTool::Circle;
        if (!band && m_tool == DrawingTool::Polygon)
            return polygonClick(point, press.modifiers);
        press.kind = band ? Press::Kind::Band : Press::Kind::Draw;
        m_press = press;
        return;
    }
    const QList<int> rows =
        selectionAfterClick(selectedEntries(), press.entry, press.modifiers);
    selectRows(rows, *press.entry);
    if (!rows.contains(*press.entry))
        return; // Ctrl took it out of the selection: nothing to drag
    press.kind = Press::Kind::Move;
    for (int row : rows)
        press.items << m_items.at(row);
    m_press = press;
}

void PictureCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint view = event->position().toPoint();
    emit pointerMoved(pixelOf(view));
    if (m_draft.isActive())
        return m_draft.follow(mapToScene(view));
    if (!m_press)
        return;
    if (!m_press->dragging
        && (view - m_press->view).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!m_press->dragging)
        startDrag(event->modifiers());
    m_press->dragging = true;
    const QPoint pixel = dragPixel(*m_press, view, event->modifiers());
    switch (m_press->kind) {
    case Press::Kind::Draw:
        m_sketch->setPath(shapeOutline(pressShape(*m_press, pixel, event->modifiers())));
        m_sketch->show();
        break;
    case Press::Kind::Band:
        m_sketch->setPath(shapeOutline(pressRect(*m_press, pixel)));
        m_sketch->show();
        break;
    case Press::Kind::Resize:
        reshape(m_press->items.first(), pressShape(*m_press, pixel, event->modifiers()));
        break;
    case Press::Kind::Move: {
        const QList<int> rows = rowsOf(m_press->items);
        const QPoint delta = snappedMoveDelta(rows, pixel - m_press->pixel, event->modifiers());
        for (int i = 0; i < rows.size(); ++i)
            reshape(m_press->items.at(i),
                    movedShape(*shapeOfEntry(rows.at(i)), delta, areaBounds(m_pictureSize)));
        break;
    }
    }
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_press)
        return QGraphicsView::mouseReleaseEvent(event);
    const Press press = *std::exchange(m_press, std::nullopt);
    m_sketch->hide();
    const QPoint pixel = dragPixel(press, event->position().toPoint(), event->modifiers());
    m_snap->end(); // what the drag snapped to stays known for the last of it below
    if (!press.dragging) {
        // A plain click on one of several selected areas selects it alone.
        if (press.kind == Press::Kind::Move && press.items.size() > 1
            && !(press.modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
            selectRows({*press.entry}, *press.entry);
        return;
    }
    switch (press.kind) {
    case Press::Kind::Draw: emit areaDrawn(pressShape(press, pixel, event->modifiers())); break;
    case Press::Kind::Band: {
        const AreaRect band = pressRect(press, pixel);
        const QList<int> before = selectedEntries();
        const QList<int> within = areasWithin(
            shapesUpTo(m_document.count() - 1),
            QRect(QPoint(band.left, band.top), QPoint(band.right, band.bottom)));
        QList<int> rows;
        std::set_union(before.begin(), before.end(), within.begin(), within.end(),
                       std::back_inserter(rows));
        selectRows(rows, rows.isEmpty() ? -1 : rows.first());
        break;
    }
    case Press::Kind::Resize:
        changeShape(*press.entry, pressShape(press, pixel, event->modifiers()),
                    MapDocument::Gesture::Drag);
        break;
    case Press::Kind::Move: {
        const QList<int> rows = rowsOf(press.items);
        moveEntries(rows, snappedMoveDelta(rows, pixel - press.pixel, event->modifiers()),
                    MapDocument::Gesture::Drag);
        break;
    }
    }
}

// A double-click closes the polygon being drawn, or puts a point on the edge of the polygon
// selected alone; on an area it asks for the area's properties; elsewhere it is a press like
// any other.
void PictureCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QGraphicsView::mouseDoubleClickEvent(event);
    if (m_draft.isActive())
        return finishPolygon();
    const QPointF point = mapToScene(event->position().toPoint());
    if (insertPointAt(point))
        return;
    const auto entry = event->modifiers() ? std::nullopt : entryAt(point);
    if (!entry)
        return mousePressEvent(event);
    select(*entry);
    emit areaDoubleClicked(*entry);
}

// A point snaps as a dragged one does; with Shift its edge from the last point is at a
// multiple of 45 degrees.
void PictureCanvas::polygonClick(const QPointF &point, Qt::KeyboardModifiers modifiers)
{
    if (m_draft.closesAt(point, m_zoom, kHandleReach))
        return finishPolygon();
    const QRect bounds = areaBounds(m_pictureSize);
    m_snap->begin(m_pictureSize, shapesUpTo(m_document.count() - 1), {});
    QPoint pixel = m_snap->snappedPixel(pixelAt(point), m_zoom, modifiers);
    m_snap->end();
    if (modifiers & Qt::ShiftModifier && m_draft.isActive())
        pixel = angledPoint(m_draft.points().last(), pixel);
    m_draft.add({std::clamp(pixel.x(), bounds.left(), bounds.right()),
                 std::clamp(pixel.y(), bounds.top(), bounds.bottom())});
}

// A polygon of too few points goes on being drawn.
void PictureCanvas::finishPolygon()
{
    if (m_draft.points().size() < kLeastPolygonPoints)
        return;
    const AreaPolygon polygon{m_draft.points()};
    m_draft.clear();
    emit areaDrawn(polygon);
}

bool PictureCanvas::insertPointAt(const QPointF &point)
{
    const auto alone = selectedEntry();
    if (!alone)
        return false;
    const AreaShape shape = *shapeOfEntry(*alone);
    const auto *polygon = std::get_if<AreaPolygon>(&shape);
    const std::optional<int> edge =
        polygon ? edgeAt(*polygon, point, m_zoom, kHandleReach) : std::nullopt;
    if (!edge)
        return false;
    cancelPress();
    const QRect bounds = areaBounds(m_pictureSize);
    const QPoint pixel = pixelAt(point);
    AreaPolygon more = *polygon;
    more.points.insert(*edge + 1, {std::clamp(pixel.x(), bounds.left(), bounds.right()),
                                   std::clamp(pixel.y(), bounds.top(), bounds.bottom())});
    changeShape(*alone, more, MapDocument::Gesture::Drag);
    m_chosen = ChosenPoint{*alone, *edge + 1};
    showSelection();
    return true;
}

void PictureCanvas::leaveEvent(QEvent *event)
{
    emit pointerLeft();
    QGraphicsView::leaveEvent(event);
}

void PictureCanvas::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0)
        return QGraphicsView::wheelEvent(event);
    const bool in = event->angleDelta().y() > 0;
    zoomAt(in ? zoomedIn(m_zoom) : zoomedOut(m_zoom), event->position().toPoint());
    event->accept();
}

void PictureCanvas::keyPressEvent(QKeyEvent *event)
{
    if (m_draft.isActive()) {
        switch (event->key()) {
        case Qt::Key_Escape: return m_draft.clear();
        case Qt::Key_Backspace: return m_draft.takeBack();
        case Qt::Key_Return:
        case Qt::Key_Enter: return finishPolygon();
        default: break;
        }
    }
    if (event->key() == Qt::Key_Escape && m_press)
        return cancelPress();
    const QPoint nudge = nudgeOf(*event, m_snap->nudgeStep());
    const QList<int> selected = selectedEntries();
    if (nudge.isNull() || selected.isEmpty() || m_press || m_draft.isActive())
        return QGraphicsView::keyPressEvent(event);
    if (selected.size() == 1) {
        const AreaShape moved =
            movedShape(*shapeOfEntry(selected.first()), nudge, areaBounds(m_pictureSize));
        return changeShape(selected.first(), moved, MapDocument::Gesture::Nudge);
    }
    moveEntries(selected, moveDelta(selected, nudge), MapDocument::Gesture::Nudge);
}

// The selected areas move together, as one step, stopping where the first of them meets
// the bounds.
void PictureCanvas::moveEntries(const QList<int> &rows, const QPoint &delta,
                                MapDocument::Gesture gesture)
{
    if (delta.isNull() || rows.isEmpty())
        return;
    const QRect bounds = areaBounds(m_pictureSize);
    if (rows.size() == 1) {
        const AreaShape moved = movedShape(*shapeOfEntry(rows.first()), delta, bounds);
        return changeShape(rows.first(), moved, gesture);
    }
    QList<AreaGeometry> moved;
    for (int row : rows)
        moved << AreaGeometry(movedShape(*shapeOfEntry(row), delta, bounds));
    m_document.moveEntries(rows, moved, gesture);
}

// The shift of the wanted one that keeps every one of the areas within the bounds.
QPoint PictureCanvas::moveDelta(const QList<int> &rows, const QPoint &wanted) const
{
    if (rows.isEmpty())
        return {};
    QRect all;
    for (int row : rows)
        all |= pixelBounds(*shapeOfEntry(row));
    const AreaRect rect{all.left(), all.top(), all.right(), all.bottom()};
    const auto moved = std::get<AreaRect>(movedShape(rect, wanted, areaBounds(m_pictureSize)));
    return {moved.left - rect.left, moved.top - rect.top};
}

QList<int> PictureCanvas::rowsOf(const QList<AreaItem *> &items) const
{
    QList<int> rows;
    for (AreaItem *item : items)
        rows << item->index();
    return rows;
}

// Tab walks the areas instead of leaving the canvas.
bool PictureCanvas::focusNextPrevChild(bool next)
{
    const int count = int(m_items.size());
    const int step = next ? 1 : -1;
    const QModelIndex current = m_selection.currentIndex();
    int index = current.isValid() ? current.row() : (next ? -1 : count);
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (m_items.at(index)) {
            select(index);
            break;
        }
    }
    return true;
}

void PictureCanvas::rebuildItems()
{
    m_press.reset();
    m_draft.clear();
    m_sketch->hide();
    m_highlighted.clear();
    qDeleteAll(m_items);
    m_items.clear();
    m_index.reset(areaBounds(m_pictureSize));
    insertItems(0, m_document.count());
}

void PictureCanvas::insertItems(int first, int count)
{
    m_items.insert(first, count, nullptr);
    for (int i = first; i < first + count; ++i)
        m_items[i] = makeItem(i);
}

void PictureCanvas::removeItems(int first, int count)
{
    const QList<AreaItem *> gone = m_items.mid(first, count);
    m_items.remove(first, count);
    const QSet<AreaItem *> goneSet(gone.cbegin(), gone.cend());
    const auto isGone = [&goneSet](AreaItem *item) { return goneSet.contains(item); };
    m_highlighted.removeIf(isGone);
    if (m_press)
        m_press->items.removeIf(isGone);
    for (AreaItem *item : gone) {
        if (item)
            m_index.remove(item, item->boundingRect().toRect());
        delete item;
    }
}

void PictureCanvas::renumberFrom(int index)
{
    for (int i = index; i < m_items.size(); ++i) {
        if (m_items.at(i))
            m_items.at(i)->setNumber(i + 1);
    }
}

AreaItem *PictureCanvas::makeItem(int index)
{
    const std::optional<AreaShape> shape = shapeOfEntry(index);
    if (!shape)
        return nullptr;
    auto *item = new AreaItem(*shape, index + 1);
    item->setZValue(kSelectedLayer);
    m_index.insert(item, item->boundingRect().toRect());
    return item;
}

void PictureCanvas::reshape(AreaItem *item, const AreaShape &shape)
{
    m_index.remove(item, item->boundingRect().toRect());
    item->setAreaShape(shape);
    m_index.insert(item, item->boundingRect().toRect());
}

void PictureCanvas::highlight(AreaItem *item, bool highlighted, bool handles)
{
    item->setHighlighted(highlighted, handles);
    if (highlighted && !item->scene())
        m_scene.addItem(item);
    else if (!highlighted && item->scene())
        m_scene.removeItem(item);
}

void PictureCanvas::showSelection()
{
    const QList<int> selected = selectedEntries();
    QList<AreaItem *> items;
    for (int row : selected)
        items << m_items.at(row);
    // The layer paints the areas that are not selected: it is mended where an area leaves
    // or joins the selection.
    const QTransform toView = viewportTransform();
    const QSet<AreaItem *> staying(items.cbegin(), items.cend());
    for (AreaItem *item : std::as_const(m_highlighted)) {
        if (!staying.contains(item)) {
            highlight(item, false, false);
            m_layer->redraw(paintedRect(*item, toView));
        }
    }
    for (AreaItem *item : items) {
        if (!item->isHighlighted())
            m_layer->redraw(paintedRect(*item, toView));
        highlight(item, true, items.size() == 1);
    }
    if (m_chosen && selected != QList<int>{m_chosen->entry})
        m_chosen.reset();
    if (items.size() == 1)
        items.first()->setChosenHandle(m_chosen ? m_chosen->point : -1);
    m_highlighted = items;
    QString label;
    QString overlap;
    if (selected.size() == 1) {
        const int row = selected.first();
        label = areaLabel(row + 1, m_document.at(row).geometry.displayLine());
        if (const auto over = firstAreaOver(shapesNear(row), row))
            overlap = tr("Area %1 lies partly under area %2").arg(row + 1).arg(*over + 1);
    } else if (selected.size() > 1) {
        label = tr("%1 areas selected").arg(selected.size());
    }
    emit overlapChanged(overlap);
    emit selectedAreaChanged(label);
}

// A change of the map ends a drag: what it started from is gone.
void PictureCanvas::showMapChange()
{
    cancelPress();
    m_layer->redrawAll();
    showSelection();
    countAreasOutside();
}

void PictureCanvas::countAreasOutside()
{
    const QRect bounds = areaBounds(m_pictureSize);
    const auto outside = std::count_if(m_items.cbegin(), m_items.cend(), [&](const AreaItem *item) {
        return item && !bounds.contains(pixelBounds(item->areaShape()));
    });
    emit areasOutsideChanged(int(outside));
}

void PictureCanvas::showEntry(int index)
{
    select(index);
    if (const auto shape = shapeOfEntry(index))
        ensureVisible(QRectF(pixelBounds(*shape)), kSelectionMargin, kSelectionMargin);
}

void PictureCanvas::select(int index)
{
    m_selection.setCurrentIndex(m_model.index(index, 0), QItemSelectionModel::ClearAndSelect);
}

void PictureCanvas::selectRows(const QList<int> &rows, int current)
{
    m_selection.select(selectionOfRows(m_model, rows), QItemSelectionModel::ClearAndSelect);
    if (current >= 0)
        m_selection.setCurrentIndex(m_model.index(current, 0), QItemSelectionModel::NoUpdate);
}

// Where areas overlap, the first in the map takes the click, as in a browser.
std::optional<int> PictureCanvas::entryAt(const QPointF &point) const
{
    const QPoint pixel = pixelAt(point);
    std::optional<int> first;
    for (const AreaItem *area : m_index.near(QRect(pixel, QSize(1, 1)))) {
        if ((!first || area->index() < *first) && hitsShape(area->areaShape(), pixel))
            first = area->index();
    }
    return first;
}

QPoint PictureCanvas::pixelOf(const QPoint &viewPoint) const
{
    return pixelAt(mapToScene(viewPoint));
}

const std::optional<AreaShape> &PictureCanvas::shapeOfEntry(int index) const
{
    return m_document.at(index).geometry.shape();
}

QList<std::optional<AreaShape>> PictureCanvas::shapesUpTo(int last) const
{
    QList<std::optional<AreaShape>> shapes;
    shapes.reserve(last + 1);
    for (int i = 0; i <= last; ++i)
        shapes << shapeOfEntry(i);
    return shapes;
}

// The shapes of the entry and of the earlier ones whose bounds meet its own, found by the
// canvas's index; the others stand as none, so that a click among many areas weighs only
// the few around it.
QList<std::optional<AreaShape>> PictureCanvas::shapesNear(int row) const
{
    QList<std::optional<AreaShape>> shapes(row + 1);
    const AreaItem *item = m_items.at(row);
    const QRectF bounds = item->boundingRect();
    for (const AreaItem *area : m_index.near(bounds.toRect())) {
        if (area->index() <= row && area->boundingRect().intersects(bounds))
            shapes[area->index()] = area->areaShape();
    }
    return shapes;
}

void PictureCanvas::changeShape(int index, const AreaShape &shape, MapDocument::Gesture gesture)
{
    m_document.moveEntry(index, AreaGeometry(shape), gesture);
}

// A drag begins: what it may snap to is gathered once, without the areas it moves, and a
// drawn shape's first corner or centre snaps.
void PictureCanvas::startDrag(Qt::KeyboardModifiers modifiers)
{
    QList<int> moving;
    if (m_press->kind == Press::Kind::Move)
        moving = rowsOf(m_press->items);
    else if (m_press->kind == Press::Kind::Resize)
        moving = {*m_press->entry};
    m_snap->begin(m_pictureSize, shapesUpTo(m_document.count() - 1), moving);
    if (m_press->kind == Press::Kind::Draw)
        m_press->pixel = m_snap->snappedPixel(m_press->pixel, m_zoom, modifiers);
}

// The pixel under the pointer during a drag, snapped where it draws or resizes.
QPoint PictureCanvas::dragPixel(const Press &press, const QPoint &view,
                                Qt::KeyboardModifiers modifiers)
{
    const QPoint pixel = pixelOf(view);
    if (press.kind != Press::Kind::Draw && press.kind != Press::Kind::Resize)
        return pixel;
    return m_snap->snappedPixel(pixel, m_zoom, modifiers);
}

// The move of the rows by wanted, and on to where their bounds snap, within the picture.
QPoint PictureCanvas::snappedMoveDelta(const QList<int> &rows, const QPoint &wanted,
                                       Qt::KeyboardModifiers modifiers)
{
    const QPoint delta = moveDelta(rows, wanted);
    QRect moved;
    for (int row : rows)
        moved |= pixelBounds(*shapeOfEntry(row)).translated(delta);
    return moveDelta(rows, delta + m_snap->snappedShift(moved, m_zoom, modifiers));
}

// The rectangle from the press to the pixel, within the picture: a band, or one drawn.
AreaRect PictureCanvas::pressRect(const Press &press, const QPoint &pixel) const
{
    return clampedRect(rectBetween(press.pixel, pixel), areaBounds(m_pictureSize));
}

// The shape a drag from the press to the pixel makes: the area edited by its handle, or the
// current tool's new shape; Shift draws a circle from a corner of its square.
AreaShape PictureCanvas::pressShape(const Press &press, const QPoint &pixel,
                                    Qt::KeyboardModifiers modifiers) const
{
    const QRect bounds = areaBounds(m_pictureSize);
    if (press.kind == Press::Kind::Resize)
        return draggedShape(*shapeOfEntry(*press.entry), press.grip, pixel - press.pixel, bounds);
    const bool shift = modifiers & Qt::ShiftModifier;
    if (m_tool == DrawingTool::Circle) {
        return shift ? circleInSquare(press.pixel,
                                      squareCorner(press.pixel, pixel, bounds, 2 * m_snap->spacing()),
                                      bounds)
                     : circleFromCentre(press.pixel, pixel, bounds);
    }
    return pressRect(press, shift && press.kind == Press::Kind::Draw
                                ? squareCorner(press.pixel, pixel, bounds)
                                : pixel);
}

void PictureCanvas::cancelPress()
{
    if (!m_press)
        return;
    // The entries may have moved in the list since the press; their items know where.
    for (AreaItem *item : std::as_const(m_press->items))
        reshape(item, *shapeOfEntry(item->index()));
    m_sketch->hide();
    m_snap->end();
    m_press.reset();
}

} // namespace quillet
