/*
 * Paints a list of fixed-height rows straight from the model and turns mouse and key input into
 * selection changes. The vertical scroll bar holds the scroll state: its value is the first
 * visible row, from which painting, hit-testing and row geometry are worked out, and its page step
 * is the number of rows in sight. Input goes through select, which touches only the selection
 * model; that model's signals then scroll, repaint and notify accessibility, so a selection made
 * elsewhere takes the same path.
 */
#include "entrylistview.h"

#include "entrylistaccessible.h"
#include "entrylinelayout.h"

#include "map/arealistmodel.h"
#include "platformui/listaccessible.h"

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

namespace quillet {

namespace {

constexpr int kTextIndent = 2;

// The colour of the detail: the line's text colour faded most of the way into its ground.
QColor dimmed(const QColor &text, const QColor &ground)
{
    // Three parts text to two parts ground, in integers: a channel of 0 on a ground of 255 gives
    // 510 / 5 = 102.
    const auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    return QColor(mix(text.red(), ground.red()), mix(text.green(), ground.green()),
                  mix(text.blue(), ground.blue()));
}

} // namespace

EntryListView::EntryListView(QAbstractItemModel &model, QItemSelectionModel &selection,
                             QWidget *parent)
    : QAbstractScrollArea(parent), m_model(&model), m_selection(&selection)
{
    installEntryListAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    // The range must grow before the scroll, because the scroll bar clamps its value to the range
    // and a row appended at the end would stay out of sight.
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first) {
                rowsChanged();
                scrollTo(first);
            });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &EntryListView::rowsChanged);
    connect(&model, &QAbstractItemModel::modelReset, this, &EntryListView::rowsChanged);
    connect(&model, &QAbstractItemModel::dataChanged, this, [this] { viewport()->update(); });
    connect(&selection, &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                viewport()->update();
                notifySelectionChanged(this, selected, deselected);
            });
    connect(&selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // Clearing the selection model leaves no current index: there is nothing to scroll
                // to, and the notice below then carries row -1.
                if (current.isValid())
                    scrollTo(current.row());
                viewport()->update();
                notifyCurrentRow(this, current.row());
            });
    // The signals report later changes only, so rows already in the model get their scroll range
    // here.
    rowsChanged();
}

// The scroll bar counts rows, so its range never depends on pixels past the last one.
void EntryListView::rowsChanged()
{
    const int rows = m_model->rowCount();
    // Only whole rows count: a viewport 135 pixels high holds 135 / 13 = 10, so 25 rows give the
    // range 0 to 15. The minimum of 1 keeps the page step above zero in a viewport lower than one
    // row.
    const int inSight = std::max(1, viewport()->height() / kRowHeight);
    verticalScrollBar()->setRange(0, std::max(0, rows - inSight));
    verticalScrollBar()->setPageStep(inSight);
    viewport()->update();
}

int EntryListView::firstVisibleRow() const
{
    return verticalScrollBar()->value();
}

QRect EntryListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    return rowRect(index.row());
}

QRect EntryListView::rowRect(int row) const
{
    // With row 5 first in sight, row 7 starts at y = 26; rows scrolled off the top get a negative
    // y.
    return {0, (row - firstVisibleRow()) * kRowHeight, viewport()->width(), kRowHeight};
}

int EntryListView::rowAt(int y) const
{
    const int row = firstVisibleRow() + y / kRowHeight;
    // The sign of y needs its own test, since division truncates toward zero: y = -5 would
    // otherwise count as the first visible row.
    return y >= 0 && row < m_model->rowCount() ? row : -1;
}

void EntryListView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPalette &colors = palette();
    // Only rows touching the exposed rectangle are drawn: with row 0 first, y from 26 to 51 covers
    // rows 2 and 3. In an empty model last is -1 and the loop never runs.
    const int first = firstVisibleRow() + event->rect().top() / kRowHeight;
    const int last = std::min(m_model->rowCount() - 1,
                              firstVisibleRow() + event->rect().bottom() / kRowHeight);
    const QModelIndex current = m_selection->currentIndex();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model->index(row, 0);
        const QRect line = visualRect(index);
        const bool selected = m_selection->isSelected(index);
        if (selected)
            painter.fillRect(line, colors.brush(QPalette::Highlight));
        const QColor text = colors.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const QRect room = line.adjusted(kTextIndent, 0, 0, 0);
        const EntryLineLayout parts =
            layOutEntryLine(index.data().toString(),
                            index.data(AreaListModel::DetailRole).toString(), fontMetrics(),
                            room.width());
        painter.setPen(text);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, parts.head);
        if (!parts.detail.isEmpty()) {
            // The detail fades into the ground actually behind it, which on a selected row is the
            // highlight.
            painter.setPen(dimmed(text, colors.color(selected ? QPalette::Highlight
                                                              : QPalette::Base)));
            painter.drawText(room.adjusted(parts.detailX, 0, 0, 0),
                             Qt::AlignLeft | Qt::AlignVCenter, parts.detail);
        }
        if (hasFocus() && index == current) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = line;
            focus.backgroundColor = colors.color(selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

// Only the left button selects; the right one leaves the selection to the pop-up menu.
void EntryListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int row = rowAt(event->position().toPoint().y());
        if (row >= 0)
            select(row);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void EntryListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint().y());
    if (event->button() != Qt::LeftButton || row < 0)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    // Qt delivers the second press of a double-click here and not to mousePressEvent, so the row
    // is selected before the signal even if the first press hit another one.
    select(row);
    emit rowDoubleClicked(row);
}

void EntryListView::keyPressEvent(QKeyEvent *event)
{
    const int rows = m_model->rowCount();
    // Without a current row, -1 lets the steps below still work: Down gives row 0, Up is clamped
    // to 0, and Page Down with ten rows in sight gives row 9.
    const int current = m_selection->currentIndex().isValid()
        ? m_selection->currentIndex().row()
        : -1;
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up: target = std::max(0, current - 1); break;
    case Qt::Key_Down: target = std::min(rows - 1, current + 1); break;
    case Qt::Key_PageUp: target = std::max(0, current - verticalScrollBar()->pageStep()); break;
    case Qt::Key_PageDown:
        target = std::min(rows - 1, current + verticalScrollBar()->pageStep());
        break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = rows - 1; break;
    case Qt::Key_F10:
        if (event->modifiers() == Qt::ShiftModifier) {
            openMenuFromKeyboard(current);
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    // An empty list has no row to go to; End, for one, would have set the target to -1. A
    // navigation key held with a modifier selects nothing.
    if (rows > 0 && event->modifiers() == Qt::NoModifier)
        select(target);
}

// Shift+F10 asks for the pop-up menu as the Menu key does, at the current row.
void EntryListView::openMenuFromKeyboard(int current)
{
    const QRect row = visualRect(m_model->index(current, 0));
    // When there is no row rectangle to use, the menu is asked for at the top left corner.
    const QPoint at = row.isValid() ? row.topLeft() : QPoint();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    QCoreApplication::sendEvent(this, &menu);
}

void EntryListView::select(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    // The current row and the selection move together, so a view sharing this selection model
    // follows, and the handlers connected in the constructor do the scrolling and repainting.
    m_selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void EntryListView::scrollTo(int row)
{
    // Scrolls by the least that brings the row into sight, and not at all if it is there already.
    // With rows 0 to 9 showing, row 12 sets the value to 12 - 10 + 1 = 3, making it the last whole
    // row.
    const int inSight = verticalScrollBar()->pageStep();
    if (row < firstVisibleRow())
        verticalScrollBar()->setValue(row);
    else if (row >= firstVisibleRow() + inSight)
        verticalScrollBar()->setValue(row - inSight + 1);
}

bool EntryListView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const int row = rowAt(help->pos().y());
    const QString tip = row >= 0 ? m_model->index(row, 0).data(Qt::ToolTipRole).toString()
                                 : QString();
    // A point past the last row, or a row without a tip, also takes down a tip still showing.
    // Passing the row's rectangle makes Qt hide the tip once the pointer leaves that row.
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(m_model->index(row, 0)));
    return true;
}

void EntryListView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new height changes how many rows fit, and with it the range and the page step.
    rowsChanged();
}

void EntryListView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The focus rectangle is painted only while the view has the focus, so gaining or losing it
    // needs a repaint.
    viewport()->update();
}

void EntryListView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace quillet
