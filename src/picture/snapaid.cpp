/*
 * Gives the canvas its grid, its snapping and their menu actions, with the settings behind them. A
 * drag runs from begin, which gathers the snap targets once, through repeated snappedPixel or
 * snappedShift calls, to end. Both snapping calls ask the same gate first, then look up the
 * nearest fit in the stored targets and pass it on to the guide lines. The grid item also holds
 * the current spacing and the rectangle that the guides span.
 */
#include "snapaid.h"

#include "griditem.h"

#include <QAction>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QPen>
#include <QSettings>

namespace quillet {

namespace {

const QString kGridKey = QStringLiteral("picture/grid");
const QString kSnapKey = QStringLiteral("picture/snap");
const QString kSpacingKey = QStringLiteral("picture/gridSpacing");
constexpr int kDefaultSpacing = 10;
constexpr int kLeastSpacing = 2;
constexpr int kMostSpacing = 1000;

QAction *makeToggle(QObject *parent, const char *name, const QString &text, const QString &key)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    // The stored state is applied before the connection below exists, so loading it does not write
    // it back. A missing key reads as off.
    action->setChecked(QSettings().value(key, false).toBool());
    QObject::connect(action, &QAction::toggled, parent,
                     [key](bool on) { QSettings().setValue(key, on); });
    return action;
}

QGraphicsLineItem *makeGuide(QGraphicsScene &scene, double layer)
{
    QGraphicsLineItem *guide = scene.addLine({});
    QPen pen(QColor(230, 0, 160), 1, Qt::DashLine);
    // A cosmetic pen keeps its width of one view pixel at every zoom.
    pen.setCosmetic(true);
    guide->setPen(pen);
    guide->setZValue(layer);
    guide->hide();
    return guide;
}

} // namespace

SnapAid::SnapAid(QGraphicsScene &scene, double gridLayer, double guideLayer, QWidget *parent)
    : QObject(parent)
    , grid(makeToggle(this, "grid", tr("&Grid"), kGridKey))
    , snap(makeToggle(this, "snap", tr("S&nap"), kSnapKey))
    , gridSpacing(new QAction(tr("Grid &spacing..."), this))
    , m_grid(new GridItem)
    , m_guideX(makeGuide(scene, guideLayer))
    , m_guideY(makeGuide(scene, guideLayer))
    , m_parent(parent)
{
    snap->setShortcut(Qt::Key_S);
    m_grid->setZValue(gridLayer);
    // A stored value is forced into range: 5000 becomes 1000, and text that is no number reads as
    // 0 and becomes 2.
    m_grid->setSpacing(
        std::clamp(QSettings().value(kSpacingKey, kDefaultSpacing).toInt(), kLeastSpacing,
                   kMostSpacing));
    m_grid->setVisible(grid->isChecked());
    // The scene takes ownership of the item here.
    scene.addItem(m_grid);
    connect(grid, &QAction::toggled, this, [this](bool on) { m_grid->setVisible(on); });
    connect(gridSpacing, &QAction::triggered, this, [this] {
        bool given = false;
        const int spacing = QInputDialog::getInt(
            m_parent, tr("Grid spacing"), tr("The grid's spacing in picture pixels:"),
            this->spacing(), kLeastSpacing, kMostSpacing, 1, &given);
        if (given)
            setSpacing(spacing);
    });
}

void SnapAid::setBounds(const QRectF &bounds)
{
    m_grid->setBounds(bounds);
}

int SnapAid::spacing() const
{
    return m_grid->spacing();
}

void SnapAid::setSpacing(int spacing)
{
    m_grid->setSpacing(spacing);
    QSettings().setValue(kSpacingKey, spacing);
}

int SnapAid::nudgeStep() const
{
    return grid->isChecked() ? spacing() : 1;
}

void SnapAid::begin(const QSize &picture, const QList<std::optional<AreaShape>> &shapes,
                    const QList<int> &moving)
{
    m_altSeen = false;
    m_guiding = true;
    // Later changes to the actions or the spacing do not alter these targets until the next begin.
    // A hidden grid is passed as a spacing of 0.
    m_targets = snap->isChecked()
                    ? snapTargets(picture, shapes, moving, grid->isChecked() ? spacing() : 0)
                    : SnapTargets{};
}

bool SnapAid::snapping(Qt::KeyboardModifiers modifiers)
{
    // Alt is remembered even after its release; only begin clears it.
    m_altSeen = m_altSeen || modifiers & Qt::AltModifier;
    const bool on = snap->isChecked() && !m_altSeen;
    if (!on)
        showGuides({});
    return on;
}

QPoint SnapAid::snappedPixel(const QPoint &pixel, double zoom, Qt::KeyboardModifiers modifiers)
{
    if (!snapping(modifiers))
        return pixel;
    const Snap found = snapPoint(m_targets, pixel, snapTolerance(zoom));
    // After end a call can still snap to the kept targets, but it must not bring the guides back.
    if (m_guiding)
        showGuides(found);
    return pixel + found.shift();
}

QPoint SnapAid::snappedShift(const QRect &bounds, double zoom, Qt::KeyboardModifiers modifiers)
{
    if (!snapping(modifiers))
        return {};
    const Snap found = snapBounds(m_targets, bounds, snapTolerance(zoom));
    if (m_guiding)
        showGuides(found);
    return found.shift();
}

void SnapAid::end()
{
    showGuides({});
    m_guiding = false;
}

// A guide runs through the middle of the pixels on the line, across the whole picture.
void SnapAid::showGuides(const Snap &found)
{
    const QRectF bounds = m_grid->boundingRect();
    m_guideX->setVisible(found.x.line.has_value());
    if (found.x.line)
        m_guideX->setLine(*found.x.line + 0.5, bounds.top(), *found.x.line + 0.5, bounds.bottom());
    m_guideY->setVisible(found.y.line.has_value());
    if (found.y.line)
        m_guideY->setLine(bounds.left(), *found.y.line + 0.5, bounds.right(), *found.y.line + 0.5);
}

} // namespace quillet
