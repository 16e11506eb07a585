/*
 * Builds one checkable action per tool from a table and keeps the current choice in m_current. The
 * group is a child of the DrawingTools object and owns its actions, so they go when the object
 * goes. A click or shortcut reaches the lambda through triggered, which stores the tool before it
 * emits currentChanged, so a slot that asks current() already gets the new one.
 */
#include "drawingtools.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace quillet {

namespace {

constexpr int kIconSide = 16;

// The tool's picture: its shape outlined in the text colour on a light fill.
QIcon toolIcon(DrawingTool tool)
{
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(32, 32, 32), 1.5));
    painter.setBrush(QColor(80, 160, 255, 96));
    switch (tool) {
    case DrawingTool::Rectangle:
        painter.drawRect(QRectF(2.5, 3.5, 11, 9));
        break;
    case DrawingTool::Circle:
        painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        break;
    case DrawingTool::Polygon:
        painter.drawPolygon(QPolygonF({{2.5, 5.5}, {8, 1.5}, {13.5, 5.5}, {11.5, 13.5},
                                       {7.5, 9}, {3.5, 13.5}}));
        break;
    }
    return QIcon(pixmap);
}

struct ToolText {
    DrawingTool tool;
    const char *text;
    Qt::Key key;
};

// The rows must stand in the order of the DrawingTool values: action() takes the value as an index
// into the group's actions.
constexpr ToolText kTools[] = {
    {DrawingTool::Rectangle, QT_TRANSLATE_NOOP("DrawingTools", "&Rectangle"), Qt::Key_R},
    {DrawingTool::Circle, QT_TRANSLATE_NOOP("DrawingTools", "&Circle"), Qt::Key_C},
    {DrawingTool::Polygon, QT_TRANSLATE_NOOP("DrawingTools", "&Polygon"), Qt::Key_P},
};

} // namespace

DrawingTools::DrawingTools(QObject *parent) : QObject(parent), m_group(new QActionGroup(this))
{
    for (const ToolText &entry : kTools) {
        QAction *action = m_group->addAction(toolIcon(entry.tool), tr(entry.text));
        action->setShortcut(entry.key);
        action->setCheckable(true);
        // Checking from code emits toggled but not triggered, so the starting tool is not
        // announced.
        action->setChecked(entry.tool == m_current);
        connect(action, &QAction::triggered, this, [this, tool = entry.tool] {
            // Picking the tool that is already checked still fires triggered; without this test it
            // would be reported as a change.
            if (tool == m_current)
                return;
            m_current = tool;
            emit currentChanged(tool);
        });
    }
}

QList<QAction *> DrawingTools::actions() const
{
    return m_group->actions();
}

QAction *DrawingTools::action(DrawingTool tool) const
{
    return m_group->actions().at(int(tool));
}

} // namespace quillet
