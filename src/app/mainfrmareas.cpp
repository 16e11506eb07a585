// The main window's commands on the map's areas, shared with the picture window: their
// properties, their order, copies, and the page's commands in the picture window's menus.

#include "mainfrm.h"

#include "entrylistview.h"

#include "formats/clipboardareas.h"
#include "loadprogress.h"
#include "pagereader/pageload.h"
#include "map/arealistmodel.h"
#include "page/classicarea.h"
#include "picture/areaactions.h"
#include "picture/areapropertiesbox.h"
#include "picture/areapropertiesdialog.h"
#include "picture/geometry.h"
#include "picture/picturecanvas.h"
#include "picture/picturewindow.h"
#include "picture/shapegeometry.h"
#include "platform/command.h"
#include "platform/dialogs.h"
#include "platform/rowselection.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace quillet {

namespace {

// How far a duplicate stands from its original, right and down.
constexpr QPoint kDuplicateOffset(10, 10);

} // namespace

void TMainFrm::connectAreaActions()
{
    AreaActions &actions = *m_areaActions;
    actions.offerIn(*Navig);
    connect(actions.properties, &QAction::triggered, this, &TMainFrm::openAreaProperties);
    const std::pair<QAction *, AreaOrder> orders[] = {{actions.moveUp, AreaOrder::Up},
                                                      {actions.moveDown, AreaOrder::Down},
                                                      {actions.moveToTop, AreaOrder::ToTop},
                                                      {actions.moveToBottom, AreaOrder::ToBottom}};
    for (const auto &[action, order] : orders)
        connect(action, &QAction::triggered, this, [this, order = order] { orderAreas(order); });
    connect(actions.duplicate, &QAction::triggered, this, &TMainFrm::duplicateAreas);
    connect(actions.copy, &QAction::triggered, this, &TMainFrm::copyAreas);
    connect(actions.cut, &QAction::triggered, this, [this] {
        copyAreas();
        m_map.deleteEntries(selectedAreas(), QStringLiteral("Cut"));
    });
    connect(actions.paste, &QAction::triggered, this, &TMainFrm::pasteAreas);
    connect(actions.loadFromFile, &QAction::triggered, this, &TMainFrm::Loadfromfile2Click);
    connect(actions.generate, &QAction::triggered, this, &TMainFrm::GoClick);
    connect(actions.openInBrowser, &QAction::triggered, this, [this] {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(m_writtenPage)))
            return;
        // Where the page is, so that it can be opened by hand; the main window's design has
        // no status bar of its own.
        const QString text = tr("No browser could be started: open the page %1 by hand.")
                                 .arg(QDir::toNativeSeparators(m_writtenPage));
        if (m_picture && m_picture->isVisible())
            m_picture->showFeedback(text);
        else
            m_dialogs->information(text);
    });
    const auto follow = [this] {
        m_areaActions->followSelection(rowCountOfSelection(Navig->selectionModel()->selection()));
    };
    connect(Navig->selectionModel(), &QItemSelectionModel::selectionChanged, this, follow);
    connect(m_entries, &QAbstractItemModel::modelReset, this, follow);
    connect(m_entries, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(Navig, &EntryListView::rowDoubleClicked, this, [this] {
        m_menuWait->stop(); // the click before was the first of these two
        openAreaProperties();
    });
}

QList<int> TMainFrm::selectedAreas() const
{
    return rowsOfSelection(Navig->selectionModel()->selection());
}

void TMainFrm::selectAreas(const QList<int> &rows)
{
    QItemSelectionModel &selection = *Navig->selectionModel();
    selection.select(selectionOfRows(*m_entries, rows), QItemSelectionModel::ClearAndSelect);
    if (!rows.isEmpty())
        selection.setCurrentIndex(m_entries->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

// The pixels an area may cover: the picture's when the picture window shows one.
QRect TMainFrm::areaBoundsNow() const
{
    return areaBounds(m_picture ? m_picture->canvas().pictureSize() : QSize());
}

// From the picture window the box stands beside it, clear of the area and its list line;
// from the list it opens over the main window.
void TMainFrm::openAreaProperties()
{
    const QList<int> rows = selectedAreas();
    if (rows.size() != 1)
        return;
    const int row = rows.first();
    const bool fromPicture = m_picture && m_picture->isActiveWindow();
    QWidget *over = fromPicture ? static_cast<QWidget *>(m_picture) : this;
    AreaPropertiesDialog *box = areaPropertiesBox(m_map, *m_dialogs, row, over);
    box->setFont(font());
    if (fromPicture) {
        if (const auto &shape = m_map.at(row).geometry.shape())
            m_picture->placeBoxBeside(*box, *shape, listLineOf(row));
        connect(box, &QDialog::finished, this, &TMainFrm::givePictureTheKeyboard);
    }
    box->open();
}

// An area drawn on the picture asks its answers in the properties box, once, and stays in
// sight meanwhile.
void TMainFrm::addDrawnArea(const AreaShape &shape)
{
    AreaPropertiesDialog *box = newAreaBox(shape);
    m_picture->canvas().showDrawn(shape);
    connect(box, &QDialog::finished, this, [this] { m_picture->canvas().showDrawn(std::nullopt); });
    box->open();
}

// New area asks the shape and its numbers in the box too, so that an area of any shape is
// made from the keyboard alone.
void TMainFrm::addTypedArea(const AreaShape &proposal)
{
    AreaPropertiesDialog *box = newAreaBox(proposal);
    box->offerShapes();
    box->open();
}

// The box for a new area beside the picture; accepted, the area is added and selected, and
// either way the keyboard goes back to the picture for the next one.
AreaPropertiesDialog *TMainFrm::newAreaBox(const AreaShape &shape)
{
    AreaPropertiesDialog *box =
        newAreaPropertiesBox(m_map, *m_dialogs, AreaGeometry(shape), m_picture);
    box->setFont(font());
    m_picture->placeBoxBeside(*box, shape, listLineOf(m_map.count()));
    connect(box, &QDialog::accepted, this, [this] { selectAreas({m_map.count() - 1}); });
    connect(box, &QDialog::finished, this, &TMainFrm::givePictureTheKeyboard);
    return box;
}

void TMainFrm::givePictureTheKeyboard()
{
    m_picture->activateWindow();
    m_picture->canvas().setFocus(Qt::OtherFocusReason);
}

// The entry's line in the list on the screen, or where the next one goes; nothing when it
// is out of sight.
QRect TMainFrm::listLineOf(int row) const
{
    const QRect line = Navig->rowRect(row);
    if (!Navig->viewport()->rect().intersects(line) || !Navig->isVisible())
        return {};
    return QRect(Navig->viewport()->mapToGlobal(line.topLeft()), line.size());
}

// The selected areas change places in the list and stay selected where they went.
void TMainFrm::orderAreas(AreaOrder order)
{
    const QList<int> rows = selectedAreas();
    if (rows.isEmpty())
        return;
    const QList<int> places = placesOf(reorderedRows(m_map.count(), rows, order), rows);
    m_map.reorderEntries(rows, order);
    selectAreas(places);
}

// The copies follow the last selected area, moved a little within the picture, and are
// selected in the originals' place.
void TMainFrm::duplicateAreas()
{
    const QList<int> rows = selectedAreas();
    if (rows.isEmpty())
        return;
    const QRect bounds = areaBoundsNow();
    QList<AreaEntry> copies;
    for (int row : rows) {
        AreaEntry copy = m_map.at(row);
        if (const auto &shape = copy.geometry.shape())
            copy.geometry = AreaGeometry(movedShape(*shape, kDuplicateOffset, bounds));
        copies << copy;
    }
    insertAreas(rows.last() + 1, copies, QStringLiteral("Duplicate"));
}

void TMainFrm::insertAreas(int index, const QList<AreaEntry> &entries, const QString &verb)
{
    m_map.insertEntries(index, entries, verb);
    QList<int> inserted;
    for (int i = 0; i < entries.size(); ++i)
        inserted << index + i;
    selectAreas(inserted);
}

// The selected areas as the classic page writes them, as HTML and as plain text alike, so
// that a text editor takes them as they are.
void TMainFrm::copyAreas()
{
    QList<AreaEntry> entries;
    for (int row : selectedAreas())
        entries << m_map.at(row);
    if (entries.isEmpty())
        return;
    auto *data = new QMimeData;
    const QString html = classicAreaLines(entries);
    data->setHtml(html);
    data->setText(html);
    QApplication::clipboard()->setMimeData(data);
}

// What the clipboard holds is read as Load from file reads a page or a map file, and its
// areas go after the last selected area, or at the end.
void TMainFrm::pasteAreas()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    const QString text = !data ? QString() : data->hasHtml() ? data->html() : data->text();
    const QString folder = pageFolder(m_map.settings());
    // Read off the window's thread as Load reads a page, for the text may be any page.
    auto *load = new PageLoad([text, folder] {
        const PastedAreas pasted = clipboardAreas(text, folder);
        PageMap map;
        map.entries = pasted.entries;
        map.information = pasted.leftOut;
        return map;
    });
    waitWithProgress(*this, load, tr("Reading the clipboard…"), [this](const PageLoad &done) {
        runCommand(*m_dialogs, [this, &done] {
            const PageMap pasted = done.result();
            const QList<int> rows = selectedAreas();
            insertAreas(rows.isEmpty() ? m_map.count() : rows.last() + 1, pasted.entries,
                        QStringLiteral("Paste"));
            if (pasted.information)
                m_dialogs->information(*pasted.information);
        });
    });
}

// The pop-up menu of the list waits for the double-click time: a second click in it asks
// for the properties of the area instead.
void TMainFrm::popUpListMenuSoon(const QPoint &globalPosition)
{
    m_menuAt = globalPosition;
    m_menuWait->start(QApplication::doubleClickInterval());
}

} // namespace quillet
