#pragma once

#include "map/areaentry.h"

#include <QMainWindow>

class QItemSelectionModel;
class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;

namespace quillet {

class AreaActions;
class AreaListModel;
class CheckPane;
class MapDocument;
class PictureCanvas;
class PictureLoader;
class StatusField;
struct PictureFile;

// The picture window: one picture with the map drawn on it, where areas are drawn, moved,
// resized and deleted. It shares the main window's selection of entries, so selecting an
// area in either selects it in both.
class PictureWindow : public QMainWindow {
    Q_OBJECT
public:
    PictureWindow(MapDocument &document, AreaListModel &model, QItemSelectionModel &selection,
                  QWidget *parent = nullptr);

    // Reads and shows the picture of that file; an empty path shows none. A file that cannot
    // be shown leaves a message saying why in the picture's place. A large picture is read
    // while the window goes on, with a message until it is shown; the picture being shown,
    // its file unchanged, is kept as it is.
    void showPicture(const QString &path);

    PictureCanvas &canvas() { return *m_canvas; }

    // Says in the status bar what a command did, until the map next changes.
    void showFeedback(const QString &text);

    // The number of things the map check finds in the map as it is now.
    int problemCount();

    // Puts the commands on areas and on the page into this window's menus, their keys
    // working anywhere in it; a double-click on an area asks for its properties.
    void addAreaActions(AreaActions &actions);

    // Moves a box about the area to stand beside this window, clear of the area as shown and
    // of listLine (the area's line in the entry list, in screen coordinates).
    void placeBoxBeside(QWidget &box, const AreaShape &area, const QRect &listLine) const;

    // Moves and sizes this window to stand beside the main window's frame on that screen,
    // as large as it likes to be where the room allows. chrome is what a frame adds to a
    // window's size: this window has none until it is first shown and framed, so it is
    // the main window's, framed by the same window manager.
    void placeBeside(const QRect &mainFrame, const QSize &chrome, const QRect &screen);

signals:
    // An area drawn on the picture, in picture pixels, for the main window to add.
    void areaDrawn(const AreaShape &shape);
    // New area asks for an area whose shape and numbers are typed, starting from proposal.
    void newAreaAsked(const AreaShape &proposal);

private:
    void createMenus();
    void createStatusBar();
    void showLoaded(const PictureFile &picture, bool whole);
    void showMessage(const QString &text);
    void showPointer(const QPoint &pixel);
    void showProblems(int count);
    static QString pointerText(const QPoint &pixel);

    MapDocument &m_document;
    PictureCanvas *m_canvas;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_areaMenu = nullptr;
    QAction *m_close = nullptr;
    QLabel *m_message;
    QStackedWidget *m_stack;
    StatusField *m_pointer;
    StatusField *m_size;
    StatusField *m_selected;
    CheckPane *m_check;
    QToolButton *m_problems;
    PictureLoader *m_loader;
    bool m_reducedShown = false; // whether the picture shown is a reduced first look
};

} // namespace quillet
