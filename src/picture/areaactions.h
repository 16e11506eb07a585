#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace quillet {

// The commands on the map's areas and on its page that both windows offer: in the entry
// list's pop-up menu and in the picture window's menus, with the same keys in either. Their
// keys work while the keyboard is in a widget given to offerIn (the entry list, the picture
// window), so that in a text field Ctrl+C still copies its text. Whoever owns the document
// connects their triggered signals.
class AreaActions : public QObject {
    Q_OBJECT
public:
    explicit AreaActions(QObject *parent = nullptr);

    QAction *const properties;   // Alt+Enter: the "Area properties" of the area selected
    QAction *const moveUp;       // Ctrl+Up, and so on: the selected areas' place in the list
    QAction *const moveDown;
    QAction *const moveToTop;
    QAction *const moveToBottom;
    QAction *const duplicate;    // Ctrl+D
    QAction *const cut;          // Ctrl+X, Ctrl+C, Ctrl+V: through the system clipboard
    QAction *const copy;
    QAction *const paste;
    QAction *const loadFromFile; // the picture window's File menu
    QAction *const generate;
    QAction *const openInBrowser; // Ctrl+B: the page Generate wrote last

    QList<QAction *> orderActions() const;
    QList<QAction *> clipboardActions() const; // cut, copy, paste, duplicate

    // Makes the keys of the area commands work while the keyboard is in widget or within it.
    void offerIn(QWidget &widget) const;
    // Enables the commands that need a selection: properties for one area, the others for
    // any number.
    void followSelection(int selectedAreas);
};

} // namespace quillet
