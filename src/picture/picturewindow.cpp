/*
 * Shows one picture in a stack that holds either the canvas or a message, with menus, a toolbar,
 * status fields and a dock for the map check around it. showPicture hands a path to the loader,
 * whose signals bring the answer: decoding puts up a waiting message, and loaded leads to
 * showLoaded, which shows the picture or the error. The answer may come before load returns or
 * well after it, so code behind that call cannot count on a picture. showLoaded and showMessage
 * also pass the picture's size, or none, to the Check pane and the size field.
 */
#include "picturewindow.h"

#include "areaactions.h"
#include "areaproperties.h"
#include "arrangemenu.h"
#include "checkpane.h"
#include "dialogplacement.h"
#include "drawingtools.h"
#include "geometry.h"
#include "picturecanvas.h"
#include "picturefile.h"
#include "pictureloader.h"
#include "snapaid.h"
#include "statusfield.h"
#include "zoomtext.h"

#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "platform/paths.h"
#include "platformui/undokeys.h"

#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace quillet {

namespace {

// The window's size for a picture of a common size, and the least that still shows one.
constexpr QSize kWantedSize(800, 600);
constexpr QSize kLeastSize(320, 240);

} // namespace

PictureWindow::PictureWindow(MapDocument &document, AreaListModel &model,
                             QItemSelectionModel &selection, QWidget *parent)
    : QMainWindow(parent)
    , m_document(document)
    , m_canvas(new PictureCanvas(document, model, selection))
    , m_message(new QLabel)
    , m_stack(new QStackedWidget(this))
    , m_check(new CheckPane(document, this))
    , m_problems(new QToolButton)
    , m_loader(new PictureLoader(this))
{
    addDockWidget(Qt::BottomDockWidgetArea, m_check);
    m_check->hide();
    connect(m_check, &CheckPane::areaChosen, m_canvas, &PictureCanvas::showEntry);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setObjectName(QStringLiteral("pictureMessage"));
    // The canvas and the label were made without a parent; the stack takes them over here and
    // deletes them with itself.
    m_stack->addWidget(m_canvas);
    m_stack->addWidget(m_message);
    setCentralWidget(m_stack);
    // These use the canvas, the pane and the problems button, so they come after those are made.
    // The showPicture call at the end in turn needs m_size, which createStatusBar makes.
    createMenus();
    createStatusBar();
    new UndoKeys(*this, document.undoStack());
    connect(m_canvas, &PictureCanvas::areaDrawn, this, &PictureWindow::areaDrawn);
    // This signal comes for a small picture too, but there loaded follows before load returns, so
    // the event loop has no chance to paint the message.
    connect(m_loader, &PictureLoader::decoding, this, [this](const QString &path) {
        showMessage(tr("Reading %1...").arg(fileNameOfPath(path)));
    });
    connect(m_loader, &PictureLoader::loaded, this, &PictureWindow::showLoaded);
    connect(&document.undoStack(), &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    // cleanChanged tells only of changes, so the state the stack is in now has to be taken over by
    // hand.
    setWindowModified(!document.undoStack().isClean());
    resize(kWantedSize);
    showPicture({});
}

void PictureWindow::createMenus()
{
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_close = m_fileMenu->addAction(tr("&Close"), QKeySequence::Close, this, &QWidget::close);

    QMenu *edit = m_editMenu = menuBar()->addMenu(tr("&Edit"));
    edit->addActions(createUndoActions(m_document.undoStack(), edit));
    edit->addSeparator();
    QAction *remove = edit->addAction(tr("&Delete area"), QKeySequence::Delete, m_canvas,
                                      &PictureCanvas::deleteSelected);
    remove->setEnabled(false);
    // The signal carries the text for the status bar, not the entries, so the canvas is asked
    // whether anything is selected.
    connect(m_canvas, &PictureCanvas::selectedAreaChanged, remove,
            [this, remove] { remove->setEnabled(!m_canvas->selectedEntries().isEmpty()); });

    // The menu and the toolbar share the same actions, so the state of a tool cannot differ
    // between them.
    auto *tools = new DrawingTools(this);
    connect(tools, &DrawingTools::currentChanged, m_canvas, &PictureCanvas::setTool);
    QMenu *area = m_areaMenu = menuBar()->addMenu(tr("&Area"));
    // No area is added here: the proposal is worked out from the picture's size when the command
    // is given, and the signal's receiver does the rest.
    area->addAction(tr("&New area..."), QKeySequence(Qt::Key_Insert), this,
                    [this] { emit newAreaAsked(proposedNewArea(m_canvas->pictureSize())); });
    area->addSeparator();
    area->addActions(tools->actions());
    area->addSeparator();
    area->addMenu(new ArrangeMenu(m_document, *m_canvas, area));
    QToolBar *toolBar = addToolBar(tr("Drawing tools"));
    toolBar->setObjectName(QStringLiteral("drawingTools"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->setMovable(false);
    toolBar->addActions(tools->actions());

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Zoom &in"), QKeySequence::ZoomIn, m_canvas, &PictureCanvas::zoomIn);
    view->addAction(tr("Zoom &out"), QKeySequence::ZoomOut, m_canvas, &PictureCanvas::zoomOut);
    view->addAction(tr("&Actual size"), QKeySequence(Qt::CTRL | Qt::Key_0), m_canvas,
                    &PictureCanvas::showActualSize);
    view->addAction(tr("&Fit to window"), m_canvas, &PictureCanvas::fitToWindow);
    view->addSeparator();
    const SnapAid &snap = m_canvas->snapAid();
    view->addActions({snap.grid, snap.snap, snap.gridSpacing});
    view->addSeparator();
    // The dock's own action keeps its check mark in step with the pane, also when the problems
    // button shows it.
    QAction *check = m_check->toggleViewAction();
    check->setText(tr("&Check"));
    check->setShortcut(Qt::Key_F8);
    view->addAction(check);
    view->addSeparator();
    // Says the zoom, as the status bar does; it is no command.
    QAction *zoom = view->addAction(zoomText(m_canvas->zoom()));
    zoom->setEnabled(false);
    connect(m_canvas, &PictureCanvas::zoomChanged, zoom,
            [zoom](double value) { zoom->setText(zoomText(value)); });
}

void PictureWindow::addAreaActions(AreaActions &actions)
{
    // Both inserts go in front of Close, the separator second, so the menu reads: the three
    // commands, the separator, Close.
    m_fileMenu->insertActions(m_close, {actions.loadFromFile, actions.generate,
                                        actions.openInBrowser});
    m_fileMenu->insertSeparator(m_close);
    m_editMenu->addAction(actions.properties);
    m_editMenu->addSeparator();
    m_editMenu->addActions(actions.clipboardActions());
    m_areaMenu->addSeparator();
    m_areaMenu->addActions(actions.orderActions());
    actions.offerIn(*this);
    addAction(actions.openInBrowser);
    // Going through the action makes a double-click the same as the menu command, so it does
    // nothing while the action is disabled.
    connect(m_canvas, &PictureCanvas::areaDoubleClicked, actions.properties, &QAction::trigger);
}

void PictureWindow::showFeedback(const QString &text)
{
    // No timeout is given; the indexChanged connection made in createStatusBar takes the text
    // away. A command must therefore change the map before it calls this, or its own change wipes
    // the text.
    statusBar()->showMessage(text);
}

int PictureWindow::problemCount()
{
    return m_check->problemCount();
}

void PictureWindow::showProblems(int count)
{
    // tr puts count in place of %n and lets a translation choose the plural form by it.
    m_problems->setText(tr("%n problem(s)", nullptr, count));
    m_problems->setVisible(count > 0);
}

void PictureWindow::createStatusBar()
{
    connect(&m_document.undoStack(), &QUndoStack::indexChanged, statusBar(),
            &QStatusBar::clearMessage);
    m_pointer = new StatusField;
    m_size = new StatusField;
    m_selected = new StatusField;
    auto *overlap = new StatusField;
    auto *outside = new StatusField;
    // A screen reader names each field by what it tells.
    m_pointer->setAccessibleName(tr("Pointer"));
    m_size->setAccessibleName(tr("Picture size"));
    m_selected->setAccessibleName(tr("Selected areas"));
    overlap->setAccessibleName(tr("Areas over the selected one"));
    outside->setAccessibleName(tr("Areas outside the picture"));
    statusBar()->addWidget(m_pointer, 1);
    statusBar()->addWidget(m_selected, 1);
    statusBar()->addWidget(overlap, 1);
    statusBar()->addWidget(outside);
    m_problems->setObjectName(QStringLiteral("problems"));
    m_problems->setAutoRaise(true);
    m_problems->setToolTip(tr("Show the Check pane"));
    statusBar()->addPermanentWidget(m_problems);
    // show alone could leave the pane behind another dock tabbed with it; raise brings it to the
    // front.
    connect(m_problems, &QToolButton::clicked, this, [this] {
        m_check->show();
        m_check->raise();
    });
    connect(m_check, &CheckPane::problemsChanged, this, &PictureWindow::showProblems);
    // The signal reports later changes, so the button gets its first count here; with none found
    // it starts hidden.
    showProblems(m_check->problemCount());
    statusBar()->addPermanentWidget(m_size);
    auto *zoom = new StatusField(zoomText(m_canvas->zoom()));
    // Keeping room for the text of the largest zoom stops the neighbouring fields from shifting as
    // the zoom changes.
    zoom->reserve(zoomText(kMaxZoom));
    zoom->setObjectName(QStringLiteral("zoom"));
    zoom->setAccessibleName(tr("Zoom"));
    statusBar()->addPermanentWidget(zoom);
    connect(m_canvas, &PictureCanvas::zoomChanged, zoom,
            [zoom](double value) { zoom->setText(zoomText(value)); });
    keepFieldsWhole(*statusBar());
    connect(m_canvas, &PictureCanvas::pointerMoved, this, &PictureWindow::showPointer);
    connect(m_canvas, &PictureCanvas::pointerLeft, m_pointer, &QLabel::clear);
    connect(m_canvas, &PictureCanvas::selectedAreaChanged, m_selected, &QLabel::setText);
    connect(m_canvas, &PictureCanvas::overlapChanged, overlap, &QLabel::setText);
    connect(m_canvas, &PictureCanvas::areasOutsideChanged, outside, [outside](int count) {
        outside->setText(count == 0   ? QString()
                         : count == 1 ? tr("1 area lies partly outside the picture")
                                      : tr("%1 areas lie partly outside the picture").arg(count));
    });
}

void PictureWindow::showPicture(const QString &path)
{
    // Qt replaces [*] with its mark for unsaved changes while setWindowModified is on, and with
    // nothing otherwise.
    setWindowTitle(QStringLiteral("Picture - %1[*]").arg(fileNameOfPath(path)));
    if (!path.isEmpty())
        return m_loader->load(path);
    // Without this a decode still on its way would later put its picture over the message. It also
    // forgets the path, so that asking for the same file again loads it instead of being taken as
    // already shown.
    m_loader->clear();
    m_canvas->setPicture({}, {});
    showMessage(tr("No picture"));
}

void PictureWindow::showLoaded(const PictureFile &picture, bool whole)
{
    // m_reducedShown still tells of the signal before this one, so it has to be read before the
    // next line overwrites it. A 4000 x 3000 JPEG, for example, comes first as an image of about
    // 500 x 375 with size 4000 x 3000, then whole with that same size.
    const bool sharper = m_reducedShown && whole && picture.size == m_canvas->pictureSize();
    m_reducedShown = !whole;
    // The canvas is emptied as well as hidden, so that its pictureSize no longer gives the size of
    // an earlier picture.
    if (!picture.error.isEmpty()) {
        m_canvas->setPicture({}, {});
        return showMessage(picture.error);
    }
    if (sharper)
        return m_canvas->replaceImage(picture.image);
    m_canvas->setPicture(picture.image, picture.size);
    m_check->setPictureSize(picture.size);
    m_size->setText(tr("%1 x %2 pixels").arg(picture.size.width()).arg(picture.size.height()));
    // The pointer's field keeps the room of its widest text on this picture: its last pixel.
    m_pointer->reserve(pointerText(QPoint(picture.size.width() - 1, picture.size.height() - 1)));
    m_stack->setCurrentWidget(m_canvas);
    m_canvas->setFocus();
}

void PictureWindow::showMessage(const QString &text)
{
    // The canvas is left alone here and keeps its picture behind the label while another is read;
    // callers that end with no picture empty it themselves.
    m_check->setPictureSize({});
    m_message->setText(text);
    m_size->clear();
    m_stack->setCurrentWidget(m_message);
}

void PictureWindow::showPointer(const QPoint &pixel)
{
    // The rectangle starts at 0, 0 and leaves out the far edge: on an 800 x 600 picture 799, 599
    // is shown, while 800, 599 clears the field.
    const QRect picture(QPoint(), m_canvas->pictureSize());
    if (!picture.contains(pixel))
        return m_pointer->clear();
    m_pointer->setText(pointerText(pixel));
}

// showLoaded measures the field's room with this same text, so a change of format here carries
// over to the room kept.
QString PictureWindow::pointerText(const QPoint &pixel)
{
    return tr("%1, %2").arg(pixel.x()).arg(pixel.y());
}

void PictureWindow::placeBeside(const QRect &mainFrame, const QSize &chrome, const QRect &screen)
{
    // besideFrame reckons in outer frames, so chrome is added to both sizes: with a chrome of 16 x
    // 39, the wanted 800 x 600 goes in as 816 x 639. minimumSizeHint raises the lower limit where
    // the contents need more than kLeastSize.
    const QRect frame =
        besideFrame(mainFrame, kWantedSize + chrome,
                    kLeastSize.expandedTo(minimumSizeHint()) + chrome, screen);
    // resize counts without the frame, so chrome comes off again, while move places the frame's
    // outer corner and takes it as it is.
    resize(frame.size() - chrome);
    move(frame.topLeft());
}

void PictureWindow::placeBoxBeside(QWidget &box, const AreaShape &area, const QRect &listLine) const
{
    const QRect onView = m_canvas->mapFromScene(QRectF(pixelBounds(area))).boundingRect();
    const QRect onScreen(m_canvas->viewport()->mapToGlobal(onView.topLeft()), onView.size());
    // Only the part of the area inside the viewport needs keeping clear; one zoomed or scrolled
    // past its edges would otherwise block room where nothing of it is seen.
    QList<QRect> keepClear = {onScreen.intersected(
        QRect(m_canvas->viewport()->mapToGlobal(QPoint()), m_canvas->viewport()->size()))};
    if (listLine.isValid())
        keepClear << listLine;
    // The box has to take its final size first, as the next line measures it.
    box.adjustSize();
    // A box not yet shown may have no frame to measure, so the size used is at least that of the
    // box itself.
    const QSize frame = box.frameGeometry().size().expandedTo(box.size());
    box.move(dialogBeside(frame, frameGeometry(), keepClear, screen()->availableGeometry()));
}

} // namespace quillet
