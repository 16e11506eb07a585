#include "picturecanvas.h"

#include "areaitem.h"
#include "maplayer.h"

#include "map/mapdocument.h"

#include <QAccessible>
#include <QApplication>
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
// the selected area, the rectangle being drawn.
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
    , m_sketch(m_scene.addRect({}))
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
        insertItem(index);
        renumberFrom(index + 1);
        showMapChange();
    });
    connect(&document, &MapDocument::entryRemoved, this, [this](int index) {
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
        rebuildItems();
        showMapChange();
    });
    connect(&selection, &QItemSelectionModel::selectionChanged, this,
            &PictureCanvas::showSelection);
}

void PictureCanvas::setPicture(QImage image, const QSize &size)
{
    cancelPress();
    m_pictureSize = size;
    // The scene counts in the file's pixels; a picture decoded smaller is stretched back.
    m_picture->setTransform(image.isNull()
                                ? QTransform()
                                : QTransform::fromScale(double(size.width()) / image.width(),
                                                        double(size.height()) / image.height()));
    m_picture->setPixmap(QPixmap::fromImage(std::move(image)));
    const int edge = kMaxCoordinate + 1;
    m_shadeRight->setRect(size.width() > edge ? QRectF(edge, 0, size.width() - edge, size.height())
                                              : QRectF());
    m_shadeBelow->setRect(size.height() > edge
                              ? QRectF(0, edge, std::min(size.width(), edge), size.height() - edge)
                              : QRectF());
    m_scene.setSceneRect(QRectF(areaBounds(size)).united(QRectF(QPointF(), QSizeF(size))));
    m_layer->setBounds(m_scene.sceneRect());
    m_placed = false;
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

void PictureCanvas::deleteSelected()
{
    if (const auto entry = selectedEntry())
        m_document.deleteEntry(*entry);
}

std::optional<int> PictureCanvas::selectedEntry() const
{
    const QModelIndexList rows = m_selection.selectedRows();
    if (rows.isEmpty())
        return {};
    const int row = rows.first().row();
    if (!m_document.holds(row) || !m_document.at(row).geometry.rect())
        return {};
    return row;
}

void PictureCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QGraphicsView::mousePressEvent(event);
    const QPoint view = event->position().toPoint();
    const QPointF point = mapToScene(view);
    Press press;
    press.view = view;
    press.pixel = pixelAt(point);
    const auto selected = selectedEntry();
    if (selected) {
        press.grip =
            gripAt(*m_document.at(*selected).geometry.rect(), point, m_zoom, kHandleReach);
        if (press.grip != Grip::Outside)
            press.entry = selected;
    }
    if (!press.entry) {
        press.entry = entryAt(point);
        if (press.entry) {
            press.grip = Grip::Inside;
            select(*press.entry);
        }
    }
    if (press.entry)
        press.item = m_items.at(*press.entry);
    m_press = press;
}

void PictureCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint view = event->position().toPoint();
    emit pointerMoved(pixelOf(view));
    if (!m_press)
        return;
    if (!m_press->dragging
        && (view - m_press->view).manhattanLength() < QApplication::startDragDistance())
        return;
    m_press->dragging = true;
    const AreaRect rect = pressRect(*m_press, pixelOf(view));
    if (m_press->item) {
        m_press->item->setRect(rect);
    } else {
        m_sketch->setRect(sceneRectOf(rect));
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
    const AreaRect rect = pressRect(press, pixelOf(event->position().toPoint()));
    if (press.entry)
        m_document.moveEntry(*press.entry, AreaGeometry(rect), MapDocument::Gesture::Drag);
    else
        emit rectangleDrawn(rect);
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
    if (event->key() == Qt::Key_Escape && m_press)
        return cancelPress();
    const QPoint nudge = nudgeOf(*event);
    const auto selected = selectedEntry();
    if (nudge.isNull() || !selected || m_press)
        return QGraphicsView::keyPressEvent(event);
    const AreaRect moved =
        movedRect(*m_document.at(*selected).geometry.rect(), nudge, areaBounds(m_pictureSize));
    m_document.moveEntry(*selected, AreaGeometry(moved), MapDocument::Gesture::Nudge);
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
    const std::optional<AreaRect> &rect = m_document.at(index).geometry.rect();
    if (!rect)
        return nullptr;
    auto *item = new AreaItem(*rect, index + 1);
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
    // The layer paints the areas that are not selected, which have nothing of their own to
    // repaint when they change.
    m_layer->update();
    const QString label = selected
                              ? areaLabel(*selected + 1, *m_document.at(*selected).geometry.rect())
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
}

void PictureCanvas::select(int index)
{
    m_selection.setCurrentIndex(m_model.index(index, 0), QItemSelectionModel::ClearAndSelect);
}

std::optional<int> PictureCanvas::entryAt(const QPointF &point) const
{
    for (QGraphicsItem *item : m_scene.items(point)) {
        if (auto *area = qgraphicsitem_cast<AreaItem *>(item->topLevelItem()))
            return int(m_items.indexOf(area));
    }
    return {};
}

QPoint PictureCanvas::pixelOf(const QPoint &viewPoint) const
{
    return pixelAt(mapToScene(viewPoint));
}

AreaRect PictureCanvas::pressRect(const Press &press, const QPoint &pixel) const
{
    const QRect bounds = areaBounds(m_pictureSize);
    if (press.entry)
        return draggedRect(*m_document.at(*press.entry).geometry.rect(), press.grip,
                           pixel - press.pixel, bounds);
    return clampedRect(rectBetween(press.pixel, pixel), bounds);
}

void PictureCanvas::cancelPress()
{
    if (!m_press)
        return;
    // The entry may have moved in the list since the press; its item knows where it went.
    if (m_press->item)
        m_press->item->setRect(
            *m_document.at(int(m_items.indexOf(m_press->item))).geometry.rect());
    m_sketch->hide();
    m_press.reset();
}

} // namespace quillet
