#pragma once

#include <QMenu>

namespace quillet {

class MapDocument;
class PictureCanvas;

// The Area menu's Arrange: aligning, distributing and sizing the areas selected on the
// canvas alike, each one undo step named as its item. The items are there for two or more
// areas selected.
class ArrangeMenu : public QMenu {
    Q_OBJECT
public:
    ArrangeMenu(MapDocument &document, PictureCanvas &canvas, QWidget *parent);
};

} // namespace quillet
