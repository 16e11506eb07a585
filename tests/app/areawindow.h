#pragma once

// A main window with the picture window open, in a directory of its own with a picture,
// for the tests of the commands on areas.

#include "app/coordinatesedit.h"
#include "app/mainfrm.h"
#include "controls/win95button.h"
#include "controls/win95speedbutton.h"
#include "filepanel/filepanel.h"
#include "page/classicarea.h"
#include "picture/areapropertiesdialog.h"
#include "picture/picturecanvas.h"
#include "picture/picturewindow.h"
#include "mainfrmcontrols.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace quillet::test {

struct AreaWindow {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    TMainFrm frm{&dialogs};

    AreaWindow()
    {
        // The kind of page is remembered between runs; these tests start from the classic.
        frm.document().setPageKind(PageKind::Classic, false);
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        picture.save(dir.filePath("map.png"));
        ui(frm).DirectoryListBox1->openDirectory(dir.path());
        ui(frm).FileBox->selectFile("map.png");
        frm.show();
        frm.activateWindow();
        if (!QTest::qWaitForWindowActive(&frm))
            qFatal("the main window was not activated");
    }

    PictureWindow &picture()
    {
        PictureWindow &window = frm.pictureWindow();
        if (!window.isVisible()) {
            frm.togglePictureWindow();
            if (!QTest::qWaitForWindowExposed(&window))
                qFatal("the picture window was not exposed");
            window.canvas().showActualSize(); // so that picture pixels are view pixels
        }
        return window;
    }
    PictureCanvas &canvas() { return picture().canvas(); }

    // Add with its prompts, each answered by typing.
    void add(const QString &coordinates, const QStringList &answers)
    {
        ui(frm).coords->setCoordinatesText(coordinates);
        for (const QString &answer : answers)
            dialogs.type(answer);
        QTest::mouseClick(ui(frm).Win95Button1, Qt::LeftButton);
    }

    void select(const QList<int> &rows)
    {
        QItemSelectionModel &selection = *ui(frm).Navig->selectionModel();
        selection.clear();
        for (int row : rows)
            selection.select(selection.model()->index(row, 0), QItemSelectionModel::Select);
        if (!rows.isEmpty())
            selection.setCurrentIndex(selection.model()->index(rows.first(), 0),
                                      QItemSelectionModel::NoUpdate);
    }
    QList<int> selectedRows()
    {
        QList<int> rows;
        for (const QModelIndex &index : ui(frm).Navig->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // The mouse on the picture, at picture pixels.
    void mouse(QEvent::Type type, const QPoint &pixel, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
    {
        PictureCanvas &view = canvas();
        const QPoint at = view.mapFromScene(QPointF(pixel) + QPointF(0.25, 0.25));
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void click(const QPoint &pixel, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, {}, modifiers);
    }
    void drag(const QPoint &from, const QPoint &to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, {});
    }

    // The properties box once it is open.
    AreaPropertiesDialog *box()
    {
        AreaPropertiesDialog *found = nullptr;
        const bool open = QTest::qWaitFor([&] {
            found = frm.findChild<AreaPropertiesDialog *>();
            return found && found->isVisible();
        });
        return open ? found : nullptr;
    }

    QAction *action(const char *name) { return frm.findChild<QAction *>(QLatin1String(name)); }

    // Generate into name, taking the proposed title, not centred; the page's text.
    QString generate(const QString &name)
    {
        ui(frm).filename1->setText(dir.filePath(name));
        dialogs.accept().no();
        QTest::mouseClick(ui(frm).Go, Qt::LeftButton);
        return QString::fromUtf8(readAll(dir.filePath(name)));
    }

    QStringList areaLines()
    {
        QStringList lines;
        for (const AreaEntry &entry : frm.document().entries())
            lines << classicAreaLine(entry);
        return lines;
    }
};

template <class Field>
Field *boxField(const QDialog &box, const QString &name)
{
    for (Field *field : box.findChildren<Field *>()) {
        if (field->accessibleName() == name)
            return field;
    }
    qFatal("the box has no field %s", qPrintable(name));
}

// Replaces a field's text as a user does: select all, then type over it.
inline void retype(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace quillet::test
