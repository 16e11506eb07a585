#pragma once

#include "pictures.h"

#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "picture/picturecanvas.h"
#include "picture/picturewindow.h"
#include "typedentry.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// A picture window over its own map, showing a picture of one colour from its own
// directory, shown and exposed.
struct WindowFixture {
    explicit WindowFixture(const QSize &pictureSize = {400, 300}, const QColor &color = Qt::gray)
    {
        window.showPicture(writePicture(dir.path(), QStringLiteral("map.png"), pictureSize, color));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the picture window was not exposed");
    }

    quillet::PictureCanvas &canvas() { return window.canvas(); }
    QWidget *viewport() { return canvas().viewport(); }

    // The view point over a picture point.
    QPoint viewOf(const QPointF &picturePoint) { return canvas().mapFromScene(picturePoint); }
    // A view point over a picture pixel: a quarter in, so that rounding to whole view
    // pixels stays in it at actual size and above.
    QPoint viewOfPixel(int x, int y) { return viewOf(QPointF(x + 0.25, y + 0.25)); }

    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    void press(const QPoint &at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void moveTo(const QPoint &at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(const QPoint &at) { mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, {}); }
    void drag(const QPoint &from, const QPoint &to)
    {
        press(from);
        moveTo(to);
        release(to);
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
