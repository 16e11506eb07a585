#pragma once

#include "map/pagecolors.h"

#include <QWidget>

namespace quillet {

// The sixteen grid colours (kGridColors) in two rows of eight cells, 152 x 48 pixels. The
// grid shows the page's colours it is given: the foreground cell, marked "FG", is the one
// of the colour that the role being chosen holds (black, cell 0, at start), marked "BG"
// instead while that role is the background. A press of the
// left button picks a cell, and so does every cell the mouse reaches while that button
// stays down; the other buttons pick nothing. A pick of any cell but the foreground cell
// reports the cell's colour; the mark moves when the colours given say so. A click does
// not take the focus.
//
// Tab reaches the grid. It keeps a keyboard cursor, a cell that shows a dotted focus
// rectangle while the grid has the focus: the arrow keys move it (it stops at the edges),
// and Space or Enter picks its cell as a press there does. A pick moves the cursor too, and
// so does a move of the mark, as when another role is chosen.
//
// Accessibility tools see a table of sixteen cells, each named by its colour and the roles
// of the colours given that hold it (see colouraccessible.h); the cursor's cell is the
// focused one.
class TColorGrid : public QWidget {
    Q_OBJECT
public:
    explicit TColorGrid(QWidget *parent = nullptr);

    // The page's colours and the role whose colour the next pick sets.
    void setRoleColors(const PageColors &colors, ColorRole chosen);
    const PageColors &roleColors() const { return m_colors; }

    // The index of the foreground cell in kGridColors, 0 to 15, or -1 when the chosen role
    // holds a colour the grid lacks.
    int foregroundIndex() const;

    // The index of the keyboard cursor's cell, 0 to 15: the foreground cell's at start.
    int cursorIndex() const { return m_cursor; }

    // Picks a cell as a left press on it does.
    void pickCell(int cell);

    // Whether the colour being chosen is the background, which the mark then says.
    bool choosingBackground() const { return m_chosen == ColorRole::Background; }

signals:
    // A cell other than the foreground cell was picked: the role being chosen is to take
    // its colour.
    void colorPicked(ColorValue color);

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

    PageColors m_colors;
    ColorRole m_chosen = ColorRole::Text;
    int m_cursor = 0;
};

} // namespace quillet
