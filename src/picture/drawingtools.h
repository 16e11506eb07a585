#pragma once

#include <QObject>

class QAction;
class QActionGroup;

namespace quillet {

// What a press on an empty place of the picture draws.
enum class DrawingTool { Rectangle, Circle, Polygon };

// The drawing tools as checkable actions, exactly one of them checked, each with its
// picture and its one-letter key: for the picture window's tool bar and Area menu.
class DrawingTools : public QObject {
    Q_OBJECT
public:
    explicit DrawingTools(QObject *parent);

    QList<QAction *> actions() const;
    DrawingTool current() const { return m_current; }
    QAction *action(DrawingTool tool) const;

signals:
    void currentChanged(DrawingTool tool);

private:
    QActionGroup *m_group;
    DrawingTool m_current = DrawingTool::Rectangle;
};

} // namespace quillet
