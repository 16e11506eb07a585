#pragma once

#include <QWidget>

namespace quillet {

// The sixteen grid colours (kGridColors) in two rows of eight cells, 152 x 48 pixels. One
// cell is the foreground cell, marked "FG", or "BG" while the page's background is the
// colour being chosen; at start it is cell 0. A press of the left
// button picks the foreground cell, and so does every cell the mouse reaches while that
// button stays down; the other buttons pick nothing. A click does not take the focus.
//
// Tab reaches the grid. It keeps a keyboard cursor, a cell that shows a dotted focus
// rectangle while the grid has the focus: the arrow keys move it (it stops at the edges),
// and Space or Enter picks its cell as a press there does. A pick moves the cursor too.
//
// Accessibility tools see a table of sixteen cells, each named by its colour and the roles
// that hold it (see colouraccessible.h); the cursor's cell is the focused one.
class TColorGrid : public QWidget {
    Q_OBJECT
public:
    explicit TColorGrid(QWidget *parent = nullptr);

    // The index of the foreground cell in kGridColors, 0 to 15.
    int foregroundIndex() const { return m_foreground; }

    // The index of the keyboard cursor's cell, 0 to 15; 0 at start.
    int cursorIndex() const { return m_cursor; }

    // Picks a cell as a left press on it does.
    void pickCell(int cell);

    // Whether the colour being chosen is the background, which the mark then says.
    void setChoosingBackground(bool background);
    bool choosingBackground() const { return m_background; }

signals:
    // Raised once each time the foreground cell becomes a different cell; the new cell is
    // foregroundIndex() by then.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void pickAt(QPoint point);
    void moveCursor(int cell);
    void reportCursor();

    int m_foreground = 0;
    int m_cursor = 0;
    bool m_background = false;
};

} // namespace quillet
