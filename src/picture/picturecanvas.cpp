#include "picturecanvas.h"

#include "areaitem.h"
#include "maplayer.h"
#include "shapeoutline.h"

#include "map/mapdocument.h"

#include <QAccessible>
#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <utility>

namespace quillet {

namespace {

// How near a handle a press must be, in view pixels, to take it.
constexpr double kHandleReach = 5;

// Stacking on the scene: the picture, its shade beyond the page's coordinates, the areas,
// the selected area, the shape being drawn.
constexpr double kShadeLayer = 1;
constexpr double kAreaLayer = 2;
constexpr double kSelectedLayer = 3;
constexpr double kSketchLayer = 4;

const QColor kShade(0, 0, 0, 128);

// The nudge an arrow key asks for: one picture pixel, ten with Shift.
QPoint nudgeOf(const QKeyEvent &key)
{
    const int step = key.modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (key.key()) {
    case Qt::Key_Left: return {-step, 0};
    case Qt::Key_Right: return {step, 0};
    case Qt::Key_Up: return {0, -step};
    case Qt::Key_Down: return {0, step};
    default: return {};
    }
}

QGraphicsRectItem *makeShade(QGraphicsScene &scene)
{
    QGraphicsRectItem *shade = scene.addRect({}, Qt::NoPen, kShade);
    shade->setZValue(kShadeLayer);
    return shade;
}

} // namespace

PictureCanvas::PictureCanvas(MapDocument &document, const QAbstractItemModel &model,
                             QItemSelectionModel &selection, QWidget *parent)
    : QGraphicsView(parent)
    , m_document(document)
    , m_selection(selection)
    , m_model(model)
    , m_picture(m_scene.addPixmap({}))
    , m_shadeRight(makeShade(m_scene))
    , m_shadeBelow(makeShade(m_scene))
    , m_sketch(m_scene.addPath({}))
    , m_draft(m_scene, kSketchLayer)
    , m_layer(new MapLayer)
{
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
    QPen sketchPen(Qt::black, 1, Qt::DashLine);
    sketchPen.setCosmetic(true);
    m_sketch->setPen(sketchPen);
    m_sketch->setBrush(QColor(255, 255, 255, 80));
    m_sketch->setZValue(kSketchLayer);
    m_sketch->hide();
    setPicture({}, {});
    rebuildItems();

    connect(&document, &MapDocument::entryInserted, this, [this](int index) {
        m_chosen.reset();
        insertItem(index);
        renumberFrom(index + 1);
        showMapChange();
    });
    connect(&document, &MapDocument::entryRemoved, this, [this](int index) {
        m_chosen.reset();
        removeItem(index);
        renumberFrom(index);
        showMapChange();
    });
    connect(&document, &MapDocument::entryChanged, this, [this](int index) {
        removeItem(index);
        insertItem(index);
        showMapChange();
    });
    connect(&document, &MapDocument::entriesReset, this, [this] {
        m_chosen.reset();
        rebuildItems();
        showMapChange();
    });
    connect(&selection, &QItemSelectionModel::selectionChanged, this,
            &PictureCanvas::showSelection);
}

void PictureCanvas::setPicture(QImage image, const QSize &size)
{
    cancelPress();
    m_draft.clear();
    m_pictureSize = size;
    // The scene counts in the file's pixels; a picture decoded smaller is stretched back.
    m_picture->setTransform(image.isNull()
                                ? QTransform()
                                : QTransform::fromScale(double(size.width()) / image.width(),
                                                        double(size.height()) / image.height()));
    m_picture->setPixmap(QPixmap::fromImage(std::move(image)));
    const int edge = kThreeDigitLimit + 1;
    m_shadeRight->setRect(size.width() > edge ? QRectF(edge, 0, size.width() - edge, size.height())
                                              : QRectF());
    m_shadeBelow->setRect(size.height() > edge
                              ? QRectF(0, edge, std::min(size.width(), edge), size.height() - edge)
                              : QRectF());
    m_scene.setSceneRect(QRectF(areaBounds(size)).united(QRectF(QPointF(), QSizeF(size))));
    m_layer->setBounds(m_scene.sceneRect());
    m_placed = false;
    countAreasOutside();
    if (isVisible())
        showWholeOrActualSize();
}

// A new picture shows whole, but never magnified. Until the canvas is on screen its
// viewport has no size to fit in, so a picture given before waits for the first show.
void PictureCanvas::showWholeOrActualSize()
{
    m_placed = true;
    zoomAt(std::min(1.0, fitZoom(m_pictureSize, viewport()->size())), {});
}

void PictureCanvas::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (!m_placed)
        showWholeOrActualSize();
}

void PictureCanvas::zoomAt(double zoom, const QPoint &viewPoint)
{
    const QPointF fixed = mapToScene(viewPoint);
    m_zoom = clampedZoom(zoom);
    setTransform(QTransform::fromScale(m_zoom, m_zoom));
    const QPointF drift = viewAt(fixed, m_zoom, mapToScene(QPoint())) - QPointF(viewPoint);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(drift.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(drift.y()));
}

void PictureCanvas::zoomIn()
{
    zoomAt(zoomedIn(m_zoom), viewport()->rect().center());
}

void PictureCanvas::zoomOut()
{
    zoomAt(zoomedOut(m_zoom), viewport()->rect().center());
}

void PictureCanvas::showActualSize()
{
    zoomAt(1.0, viewport()->rect().center());
}

void PictureCanvas::fitToWindow()
{
    zoomAt(fitZoom(sceneRect().size().toSize(), viewport()->size()), {});
    centerOn(sceneRect().center());
}

void PictureCanvas::setTool(DrawingTool tool)
{
    cancelPress();
    m_draft.clear();
    m_tool = tool;
}

void PictureCanvas::deleteSelected()
{
    const auto entry = selectedEntry();
    if (!entry)
        return;
    if (m_chosen && m_chosen->entry == *entry) {
        const auto fewer =
            withoutPoint(std::get<AreaPolygon>(*shapeOfEntry(*entry)), m_chosen->point);
        if (!fewer)
            return QApplication::beep(); // a polygon keeps three points
        m_chosen.reset();
        return changeShape(*entry, *fewer, MapDocument::Gesture::Drag);
    }
    m_document.deleteEntry(*entry);
}

std::optional<int> PictureCanvas::selectedEntry() const
{
    const QModelIndexList rows = m_selection.selectedRows();
    if (rows.isEmpty())
        return {};
    const int row = rows.first().row();
    if (!m_document.holds(row) || !shapeOfEntry(row))
        return {};
    return row;
}

// What a press there takes: a handle or the inside of the selected area (a polygon's edge
// counts as its inside, for a double-click to put a point on it), else the area under it,
// or nothing for drawing.
PictureCanvas::Press PictureCanvas::pressAt(const QPoint &view)
{
    const QPointF point = mapToScene(view);
    Press press;
    press.view = view;
    press.pixel = pixelAt(point);
    if (const auto selected = selectedEntry()) {
        const AreaShape shape = *shapeOfEntry(*selected);
        press.grip = shapeGripAt(shape, point, m_zoom, kHandleReach);
        const auto *polygon = std::get_if<AreaPolygon>(&shape);
        if (press.grip.part == ShapeGrip::Part::Outside && polygon
            && edgeAt(*polygon, point, m_zoom, kHandleReach))
            press.grip.part = ShapeGrip::Part::Inside;
        if (press.grip.part != ShapeGrip::Part::Outside)
            press.entry = selected;
    }
    if (!press.entry) {
        press.entry = entryAt(point);
        if (!press.entry)
            return press;
        press.grip = {ShapeGrip::Part::Inside};
        select(*press.entry);
    }
    press.item = m_items.at(*press.entry);
    const bool onPoint = press.grip.part == ShapeGrip::Part::Handle
                         && std::holds_alternative<AreaPolygon>(press.item->areaShape());
    m_chosen = onPoint ? std::optional(ChosenPoint{*press.entry, press.grip.handle})
                       : std::nullopt;
    press.item->setChosenHandle(onPoint ? press.grip.handle : -1);
    return press;
}

void PictureCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QGraphicsView::mousePressEvent(event);
    const QPoint view = event->position().toPoint();
    // While a polygon is being drawn every click is one of its points.
    if (m_draft.isActive())
        return polygonClick(mapToScene(view));
    const Press press = pressAt(view);
    if (!press.entry && m_tool == DrawingTool::Polygon)
        return polygonClick(mapToScene(view));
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
    m_press->dragging = true;
    const AreaShape shape = pressShape(*m_press, pixelOf(view), event->modifiers());
    if (m_press->item) {
        m_press->item->setAreaShape(shape);
    } else {
        m_sketch->setPath(shapeOutline(shape));
        m_sketch->show();
    }
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_press)
        return QGraphicsView::mouseReleaseEvent(event);
    const Press press = *std::exchange(m_press, std::nullopt);
    m_sketch->hide();
    if (!press.dragging)
        return;
    const AreaShape shape =
        pressShape(press, pixelOf(event->position().toPoint()), event->modifiers());
    if (press.entry)
        changeShape(*press.entry, shape, MapDocument::Gesture::Drag);
    else
        emit areaDrawn(shape);
}

// A double-click closes the polygon being drawn, or puts a point on the selected polygon's
// edge; elsewhere it is a press like any other.
void PictureCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QGraphicsView::mouseDoubleClickEvent(event);
    if (m_draft.isActive())
        return finishPolygon();
    if (!insertPointAt(mapToScene(event->position().toPoint())))
        mousePressEvent(event);
}

void PictureCanvas::polygonClick(const QPointF &point)
{
    if (m_draft.closesAt(point, m_zoom, kHandleReach))
        return finishPolygon();
    const QRect bounds = areaBounds(m_pictureSize);
    const QPoint pixel = pixelAt(point);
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
    const auto selected = selectedEntry();
    if (!selected)
        return false;
    const AreaShape shape = *shapeOfEntry(*selected);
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
    changeShape(*selected, more, MapDocument::Gesture::Drag);
    m_chosen = ChosenPoint{*selected, *edge + 1};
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
    const QPoint nudge = nudgeOf(*event);
    const auto selected = selectedEntry();
    if (nudge.isNull() || !selected || m_press || m_draft.isActive())
        return QGraphicsView::keyPressEvent(event);
    changeShape(*selected, movedShape(*shapeOfEntry(*selected), nudge, areaBounds(m_pictureSize)),
                MapDocument::Gesture::Nudge);
}

// Tab walks the areas instead of leaving the canvas.
bool PictureCanvas::focusNextPrevChild(bool next)
{
    const int count = int(m_items.size());
    const int step = next ? 1 : -1;
    int index = selectedEntry().value_or(next ? -1 : count);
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
    m_highlighted = nullptr;
    qDeleteAll(m_items);
    m_items.clear();
    for (int i = 0; i < m_document.count(); ++i)
        insertItem(i);
}

void PictureCanvas::insertItem(int index)
{
    m_items.insert(index, makeItem(index));
}

void PictureCanvas::removeItem(int index)
{
    AreaItem *item = m_items.takeAt(index);
    if (item == m_highlighted)
        m_highlighted = nullptr;
    if (m_press && m_press->item == item)
        m_press->item = nullptr;
    delete item;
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
    item->setZValue(kAreaLayer);
    m_scene.addItem(item);
    return item;
}

void PictureCanvas::showSelection()
{
    const auto selected = selectedEntry();
    AreaItem *item = selected ? m_items.value(*selected) : nullptr;
    if (item != m_highlighted) {
        if (m_highlighted) {
            m_highlighted->setHighlighted(false);
            m_highlighted->setZValue(kAreaLayer);
        }
        m_highlighted = item;
        if (item) {
            item->setHighlighted(true);
            item->setZValue(kSelectedLayer);
        }
    }
    if (m_chosen && m_chosen->entry != selected)
        m_chosen.reset();
    if (item)
        item->setChosenHandle(m_chosen ? m_chosen->point : -1);
    // The layer paints the areas that are not selected, which have nothing of their own to
    // repaint when they change.
    m_layer->update();
    const QString label = selected ? areaLabel(*selected + 1, *m_document.at(*selected).rect)
                                   : QString();
    setAccessibleName(label.isEmpty() ? QStringLiteral("Picture") : label);
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    emit selectedAreaChanged(label);
}

// A change of the map ends a drag: what it started from is gone.
void PictureCanvas::showMapChange()
{
    cancelPress();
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

void PictureCanvas::select(int index)
{
    m_selection.setCurrentIndex(m_model.index(index, 0), QItemSelectionModel::ClearAndSelect);
}

// Where areas overlap, the first in the map takes the click, as in a browser.
std::optional<int> PictureCanvas::entryAt(const QPointF &point) const
{
    const QPoint pixel = pixelAt(point);
    std::optional<int> first;
    for (QGraphicsItem *item : m_scene.items(point, Qt::IntersectsItemBoundingRect)) {
        const auto *area = qgraphicsitem_cast<AreaItem *>(item);
        if (area && (!first || area->index() < *first) && hitsShape(area->areaShape(), pixel))
            first = area->index();
    }
    return first;
}

QPoint PictureCanvas::pixelOf(const QPoint &viewPoint) const
{
    return pixelAt(mapToScene(viewPoint));
}

std::optional<AreaShape> PictureCanvas::shapeOfEntry(int index) const
{
    const std::optional<AreaRect> &rect = m_document.at(index).rect;
    if (!rect)
        return {};
    return *rect;
}

void PictureCanvas::changeShape(int index, const AreaShape &shape, MapDocument::Gesture gesture)
{
    m_document.moveEntry(index, std::get<AreaRect>(shape), gesture);
}

// The shape a drag from the press to the pixel makes: the area pressed, edited, or the
// current tool's new shape; Shift draws a circle from a corner of its square.
AreaShape PictureCanvas::pressShape(const Press &press, const QPoint &pixel,
                                    Qt::KeyboardModifiers modifiers) const
{
    const QRect bounds = areaBounds(m_pictureSize);
    if (press.entry)
        return draggedShape(*shapeOfEntry(*press.entry), press.grip, pixel - press.pixel, bounds);
    if (m_tool == DrawingTool::Circle) {
        return modifiers & Qt::ShiftModifier ? circleInSquare(press.pixel, pixel, bounds)
                                             : circleFromCentre(press.pixel, pixel, bounds);
    }
    return clampedRect(rectBetween(press.pixel, pixel), bounds);
}

void PictureCanvas::cancelPress()
{
    if (!m_press)
        return;
    // The entry may have moved in the list since the press; its item knows where it went.
    if (m_press->item)
        m_press->item->setAreaShape(*shapeOfEntry(m_press->item->index()));
    m_sketch->hide();
    m_press.reset();
}

} // namespace quillet
