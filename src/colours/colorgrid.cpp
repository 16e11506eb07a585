#include "colorgrid.h"

#include "colorgridgeometry.h"
#include "colouraccessible.h"

#include "platform/colorvalue.h"
#include "platform/gridcolors.h"
#include "platformui/focusrect.h"
#include "platformui/plainkey.h"
#include "platformui/systemcolors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>

namespace quillet {

namespace {

// Dark cells carry a white mark, light ones a black mark. Lime and fuchsia, grey value 127
// and bright to the eye, count as light.
QColor markColor(const QColor &cell)
{
    return qGray(cell.rgb()) < 120 ? Qt::white : Qt::black;
}

// A cell is a one-pixel gap in the button face, a sunken rim and the colour inside it.
// Rectangles are filled, never outlined, so every edge lies on whole pixels.
void paintCell(QPainter &painter, const QRect &cell, const QColor &color)
{
    painter.fillRect(cell, toQColor(clBtnFace));
    const QRect rim = cell.adjusted(1, 1, -1, -1);
    const QColor shadow = toQColor(clBtnShadow);
    const QColor highlight = toQColor(clBtnHighlight);
    painter.fillRect(QRect(rim.left(), rim.top(), rim.width(), 1), shadow);         // top
    painter.fillRect(QRect(rim.left(), rim.top(), 1, rim.height()), shadow);        // left
    painter.fillRect(QRect(rim.left(), rim.bottom(), rim.width(), 1), highlight);   // bottom
    painter.fillRect(QRect(rim.right(), rim.top(), 1, rim.height()), highlight);    // right
    painter.fillRect(rim.adjusted(1, 1, -1, -1), color);
}

// The mark centred on the colour of the foreground cell, kept off its rim.
void paintMark(QPainter &painter, const QRect &cell, const QColor &cellColor, const QString &mark)
{
    const QRect inside = cell.adjusted(2, 2, -2, -2);
    painter.save();
    painter.setClipRect(inside);
    painter.setPen(markColor(cellColor));
    painter.drawText(inside, Qt::AlignCenter, mark);
    painter.restore();
}

// Where an arrow key moves the cursor.
std::optional<GridStep> stepOf(const QKeyEvent &event)
{
    constexpr std::pair<int, GridStep> arrows[] = {
        {Qt::Key_Left, GridStep::Left},
        {Qt::Key_Right, GridStep::Right},
        {Qt::Key_Up, GridStep::Up},
        {Qt::Key_Down, GridStep::Down},
    };
    for (const auto &[key, step] : arrows)
        if (isPlainKey(event, key))
            return step;
    return std::nullopt;
}

bool isPickKey(const QKeyEvent &event)
{
    return isPlainKey(event, Qt::Key_Space) || isPlainKey(event, Qt::Key_Return)
        || isPlainKey(event, Qt::Key_Enter);
}

} // namespace

TColorGrid::TColorGrid(QWidget *parent) : QWidget(parent)
{
    installColourAccessibility();
    setFixedSize(kGridSize);
    setFocusPolicy(Qt::TabFocus);
}

void TColorGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int i = 0; i < int(kGridColors.size()); ++i)
        paintCell(painter, gridCellRect(i), toQColor(kGridColors[size_t(i)]));
    if (const int foreground = foregroundIndex(); foreground >= 0)
        paintMark(painter, gridCellRect(foreground), toQColor(kGridColors[size_t(foreground)]),
                  choosingBackground() ? QStringLiteral("BG") : QStringLiteral("FG"));
    if (hasFocus())
        drawFocusRect(painter, gridCellRect(m_cursor).adjusted(3, 3, -3, -3));
}

void TColorGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pickAt(event->position().toPoint());
}

void TColorGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Moves come only while a button is down; only a left drag picks.
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position().toPoint());
}

void TColorGrid::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<GridStep> step = stepOf(*event))
        moveCursor(gridCellStepped(m_cursor, *step));
    else if (isPickKey(*event))
        pickCell(m_cursor);
    else
        QWidget::keyPressEvent(event);
}

void TColorGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event); // repaints later
    // Qt tells the tools of the grid's focus once the focus has moved; the cell follows.
    QMetaObject::invokeMethod(
        this, [this] { if (hasFocus()) reportCursor(); }, Qt::QueuedConnection);
}

void TColorGrid::pickAt(QPoint point)
{
    const int cell = gridCellAt(point);
    if (cell >= 0)
        pickCell(cell);
}

void TColorGrid::setRoleColors(const PageColors &colors, ColorRole chosen)
{
    if (colors == m_colors && chosen == m_chosen)
        return;
    const bool renamed = colors != m_colors;
    const int markedBefore = foregroundIndex();
    m_colors = colors;
    m_chosen = chosen;
    update();
    // The keyboard starts from the cell the mark is on, for the role now chosen.
    if (const int marked = foregroundIndex(); marked >= 0 && marked != markedBefore)
        moveCursor(marked);
    if (!renamed)
        return;
    // The cells are named by the roles their colours hold.
    for (int i = 0; i < int(kGridColors.size()); ++i) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(i);
        QAccessible::updateAccessibility(&event);
    }
}

int TColorGrid::foregroundIndex() const
{
    const auto found = std::find(kGridColors.begin(), kGridColors.end(), m_colors.of(m_chosen));
    return found == kGridColors.end() ? -1 : int(found - kGridColors.begin());
}

void TColorGrid::pickCell(int cell)
{
    moveCursor(cell);
    if (cell != foregroundIndex())
        emit colorPicked(kGridColors[size_t(cell)]);
}

void TColorGrid::moveCursor(int cell)
{
    if (cell == m_cursor)
        return;
    m_cursor = cell;
    update();
    if (hasFocus())
        reportCursor();
}

void TColorGrid::reportCursor()
{
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_cursor);
    QAccessible::updateAccessibility(&focus);
}

} // namespace quillet
