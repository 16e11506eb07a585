#pragma once

#include "pictures.h"

#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "picture/picturecanvas.h"
#include "picture/pictureloader.h"
#include "picture/picturewindow.h"
#include "typedentry.h"

#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// A picture window over its own map, showing a picture of one colour from its own
// directory, shown and exposed.
struct WindowFixture {
    explicit WindowFixture(const QSize &pictureSize = {400, 300}, const QColor &color = Qt::gray)
    {
        const QString picture =
            writePicture(dir.path(), QStringLiteral("map.png"), pictureSize, color);
        // The page's picture, as the main window shows the document's; a step of its own,
        // which undo does not take back.
        document.choosePicture(picture);
        document.undoStack().clear();
        if (!showPictureAndWait(picture))
            qFatal("the picture was not read");
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the picture window was not exposed");
    }

    // Shows the picture of that file and waits until it has been read whole or has given its
    // message; false if neither came.
    bool showPictureAndWait(const QString &path)
    {
        const auto *loader = window.findChild<quillet::PictureLoader *>();
        QSignalSpy loaded(loader, &quillet::PictureLoader::loaded);
        window.showPicture(path);
        // The picture already shown gives nothing new; a reduced first look, where there is
        // one, comes before the whole picture.
        return QTest::qWaitFor(
            [&] {
                return loaded.isEmpty() ? !loader->isReading() : loaded.last().at(1).toBool();
            },
            20000);
    }

    quillet::PictureCanvas &canvas() { return window.canvas(); }
    QWidget *viewport() { return canvas().viewport(); }

    // The view point over a picture point.
    QPoint viewOf(const QPointF &picturePoint) { return canvas().mapFromScene(picturePoint); }
    // A view point over a picture pixel: a quarter in, so that rounding to whole view
    // pixels stays in it at actual size and above.
    QPoint viewOfPixel(int x, int y) { return viewOf(QPointF(x + 0.25, y + 0.25)); }

    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
    {
        QMouseEvent event(type, at, viewport()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(viewport(), &event);
    }
    void press(const QPoint &at, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    void moveTo(const QPoint &at, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, modifiers);
    }
    void release(const QPoint &at, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, {}, modifiers);
    }
    void click(const QPoint &at, Qt::KeyboardModifiers modifiers = {})
    {
        press(at, modifiers);
        release(at, modifiers);
    }
    // A double-click as the system sends it: a click, then the second press as a double-click.
    void doubleClick(const QPoint &at)
    {
        click(at);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        release(at);
    }
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = {})
    {
        press(from, modifiers);
        moveTo(to, modifiers);
        release(to, modifiers);
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : selection.selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    int addArea(const QString &coordinates)
    {
        document.addEntry(quillet::test::typedEntry(coordinates, {}, {}));
        return document.count() - 1;
    }
    void select(int row)
    {
        selection.setCurrentIndex(model.index(row), QItemSelectionModel::ClearAndSelect);
    }
    int selectedRow() const
    {
        const QModelIndexList rows = selection.selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // What a screen reader says of the selected areas, in order.
    QStringList spokenSelection()
    {
        QStringList names;
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(&canvas());
        for (int i = 0; i < picture->childCount(); ++i) {
            if (picture->child(i)->state().selected)
                names << picture->child(i)->text(QAccessible::Name);
        }
        return names;
    }

    // All that the status bar says.
    QString statusText()
    {
        QStringList texts;
        for (const QLabel *label : window.statusBar()->findChildren<QLabel *>())
            texts << label->text();
        return texts.join(u" | ");
    }

    QTemporaryDir dir;
    quillet::MapDocument document;
    quillet::AreaListModel model{document};
    QItemSelectionModel selection{&model};
    quillet::PictureWindow window{document, model, selection};
};
