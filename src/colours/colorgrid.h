#pragma once

#include <QWidget>

namespace quillet {

// The sixteen grid colours (kGridColors) in two rows of eight cells, 152 x 48 pixels. One
// cell is the foreground cell, marked "FG"; at start it is cell 0. A press of the left
// button picks the foreground cell, and so does every cell the mouse reaches while that
// button stays down; the other buttons pick nothing. The grid never takes the keyboard
// focus, so colours are picked with the mouse alone.
class TColorGrid : public QWidget {
    Q_OBJECT
public:
    explicit TColorGrid(QWidget *parent = nullptr);

    // The index of the foreground cell in kGridColors, 0 to 15.
    int foregroundIndex() const { return m_foreground; }

signals:
    // Raised once each time the foreground cell becomes a different cell; the new cell is
    // foregroundIndex() by then.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void pickAt(QPoint point);

    int m_foreground = 0;
};

} // namespace quillet
