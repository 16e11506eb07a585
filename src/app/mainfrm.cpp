#include "mainfrm.h"

#include "browsenames.h"
#include "entrylistview.h"
#include "pagechoice.h"
#include "windowaccessible.h"
#include "filepanel/filepanel.h"
#include "hintpausestyle.h"
#include "loadprogress.h"

#include "colours/colorgrid.h"
#include "colours/colorroles.h"
#include "colours/rolelabel.h"
#include "colours/shape.h"
#include "controls/win95button.h"
#include "controls/win95speedbutton.h"
#include "map/addareaentry.h"
#include "page/generatepage.h"
#include "page/html5page.h"
#include "pagereader/pagemap.h"
#include "pagereader/pageload.h"
#include "platform/command.h"
#include "coordinatesedit.h"
#include "platform/gridcolors.h"
#include "platform/messagetext.h"
#include "platformui/qtdialogs.h"
#include "picture/picturewindow.h"
#include "platformui/undokeys.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QMenu>
#include <QToolTip>

namespace quillet {

namespace {

// How long the pointer rests on a toggle or the Browse button before its hint shows.
constexpr int kHintPauseMs = 10;

std::optional<QSize> pictureSizeOf(const QString &path)
{
    const QSize size = QImageReader(path).size();
    return size.isValid() ? std::optional(size) : std::nullopt;
}

} // namespace

TMainFrm::TMainFrm(Dialogs *dialogs, QWidget *parent)
    : QWidget(parent)
    , m_ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogs>(this))
    , m_dialogs(dialogs ? dialogs : m_ownDialogs.get())
    , m_pageChoice(new PageChoice(this))
{
    installMainWindowAccessibility();
    loadDesign();
    connectHandlers();
    new UndoKeys(*this, m_map.undoStack());
    FormCreate();
}

TMainFrm::~TMainFrm() = default;

void TMainFrm::connectHandlers()
{
    connect(Win95Button1, &TWin95SpeedButton::clicked, this, &TMainFrm::Win95Button1Click);
    connect(Go, &TWin95SpeedButton::clicked, this, &TMainFrm::GoClick);
    connect(Masks, &QComboBox::currentTextChanged, this, &TMainFrm::MasksChange);
    connect(FileBox, &FileListBox::listDoubleClicked, this, &TMainFrm::FileBoxDblClick);
    connect(Win95Button2, &TWin95SpeedButton::clicked, this, &TMainFrm::Win95Button2Click);
    connect(Edit1, &QAction::triggered, this, &TMainFrm::Edit1Click);
    connect(Delete1, &QAction::triggered, this, &TMainFrm::Delete1Click);
    connect(Loadfromfile2, &QAction::triggered, this, &TMainFrm::Loadfromfile2Click);
    connect(Navig, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        popUpListMenu(Navig->viewport()->mapToGlobal(at));
    });
    Navig->viewport()->installEventFilter(this);
    connect(text, &TRoleLabel::clicked, this, &TMainFrm::textClick);
    connect(link, &TRoleLabel::clicked, this, &TMainFrm::linkClick);
    connect(vlink, &TRoleLabel::clicked, this, &TMainFrm::vlinkClick);
    connect(alink, &TRoleLabel::clicked, this, &TMainFrm::alinkClick);
    connect(bgcolor, &TShape::mouseUp, this, &TMainFrm::bgcolorMouseUp);
    connect(ColorGrid1, &TColorGrid::changed, this, &TMainFrm::ColorGrid1Change);
    connect(&m_map, &MapDocument::colorsChanged, this, &TMainFrm::showColors);
    connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, this,
            &TMainFrm::togglePictureWindow);
    connect(FileBox, &FileListBox::shownNameChanged, this, &TMainFrm::followPicture);
    // The picture window says that the picture it showed is gone, rather than show none.
    connect(FileBox, &FileListBox::selectedFileGone, this, [this](const QString &fileName) {
        if (m_picture && m_picture->isVisible())
            m_picture->showPicture(fileName);
    });
}

void TMainFrm::FormCreate()
{
    QToolTip::hideText();
    HintPauseStyle::ofApplication().setPause(kHintPauseMs);
}

void TMainFrm::MasksChange()
{
    FileBox->setMask(Masks->currentText());
}

void TMainFrm::FileBoxDblClick()
{
    file1->setTitle(fileCaption(FileBox->fileName()));
    if (!FileBox->fileName().isEmpty())
        showPictureWindow();
}

void TMainFrm::Win95Button2Click()
{
    const std::optional<QString> chosen =
        m_dialogs->chooseFileName(kBrowseTitle, kBrowseFilter, Saveas);
    const BrowseNames names = afterBrowse({filename1->text(), Saveas}, chosen);
    filename1->setText(names.outputName);
    Saveas = names.dialogName;
}

void TMainFrm::Win95Button1Click()
{
    runCommand(*m_dialogs, [this] {
        const AreaToggles toggles{hint1->isDown(), Frames->isDown(), ShowText->isDown()};
        m_map.addEntry(addAreaEntry(coords->coordinatesText(), toggles, *m_dialogs));
        coords->setCoordinatesText(QString());
        coords->setFocus();
    });
}

void TMainFrm::GoClick()
{
    runCommand(*m_dialogs, [this] {
        PageInput input{.picturePath = FileBox->fileName(),
                              .outputFileName = filename1->text(),
                              .mapName = MapName->text(),
                              .titleProposal = m_titleProposal,
                              .colors = m_map.colors(),
                              .entries = m_map.entries(),
                              .retainPath = RetainPath->isDown(),
                              .border = border->isDown(),
                              .showText = ShowText->isDown(),
                              .kind = m_pageChoice->kind()};
        if (input.kind == PageKind::Html5) {
            input.html5 = {pageLanguage(QLocale()), pictureSizeOf(input.picturePath),
                           m_pageChoice->scaleWithPicture()};
        }
        const GenerateResult result = generatePage(input, *m_dialogs);
        if (result.focusOnFileName)
            filename1->setFocus();
        if (result.written)
            m_map.undoStack().setClean();
    });
}

void TMainFrm::NavigMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int y)
{
    if (m_map.count() >= 1)
        popUpListMenu(Navig->mapToGlobal(QPoint(0, y)));
}

// Made on first need: a menu made with the window raises its start-up memory, and many
// sessions never open this one.
void TMainFrm::popUpListMenu(const QPoint &globalPosition)
{
    if (!ListPop) {
        ListPop = new QMenu(this);
        ListPop->setFont(font()); // a pop-up is a window of its own and takes no font from this one
        ListPop->addActions({Edit1, Delete1, Loadfromfile2});
    }
    ListPop->popup(globalPosition);
}

void TMainFrm::Edit1Click()
{
    runCommand(*m_dialogs, [this] {
        m_map.takeBackEntry(selectedEntry(), coords->coordinatesText(),
                            [this](const QString &text) { coords->setCoordinatesText(text); });
        clearSelection();
    });
}

void TMainFrm::Delete1Click()
{
    m_map.deleteEntry(selectedEntry());
    clearSelection();
}

// Reads a page back off the window's thread; the map changes only when it has been read.
void TMainFrm::Loadfromfile2Click()
{
    const std::optional<QString> path = m_dialogs->openFileName(
        QStringLiteral("Load from file"),
        {QStringLiteral("HTML pages (*.htm *.html)"), QStringLiteral("All files (*)")});
    if (!path)
        return;
    loadWithProgress(*this, *path, m_map.colors(), [this](const PageLoad &load) {
        runCommand(*m_dialogs, [&] { takeLoadedPage(load.path(), load.result()); });
    });
}

// Replaces the map with the one of a page read back, as one undo step; the toggles, the
// kind of page, the names and the picture follow the page.
void TMainFrm::takeLoadedPage(const QString &path, const PageMap &page)
{
    if (!m_map.undoStack().isClean() && m_map.count() > 0
        && !m_dialogs->confirm(
            QStringLiteral("Replace the %1 areas of the current map?").arg(m_map.count())))
        return;

    m_map.replaceAll(page.entries, page.colors);
    hint1->setDown(page.toggles.hint1);
    border->setDown(page.toggles.border);
    Frames->setDown(page.toggles.frames);
    RetainPath->setDown(page.toggles.retainPath);
    ShowText->setDown(page.toggles.showText);
    m_pageChoice->set(page.kind, page.scaleWithPicture);
    MapName->setText(page.mapName);
    filename1->setText(path);
    m_titleProposal = page.title;
    if (page.picturePath)
        showPicture(*page.picturePath);
    if (page.information)
        m_dialogs->information(*page.information);
}

// Moves the file panel to the picture and selects it, or says which one to choose.
void TMainFrm::showPicture(const QString &path)
{
    const QFileInfo picture(path);
    if (picture.isFile() && DirectoryListBox1->openDirectory(picture.absolutePath())
        && FileBox->selectFile(picture.fileName()))
        return;
    m_dialogs->information(QStringLiteral("The picture %1 was not found.\r"
                                          "Please choose it in the file panel.")
                               .arg(messagePath(QDir::toNativeSeparators(path))));
}

PictureWindow &TMainFrm::pictureWindow()
{
    if (!m_picture) {
        m_picture = new PictureWindow(m_map, *m_entries, *Navig->selectionModel(), this);
        m_picture->setWindowFlag(Qt::Window);
        m_picture->menuBar()->addMenu(m_pageChoice->createMenu(m_picture));
        // A rectangle drawn on the picture is added as if typed into the field.
        connect(m_picture, &PictureWindow::rectangleDrawn, this, [this](const AreaRect &rect) {
            coords->setCoordinatesText(coordinatesText(rect));
            Win95Button1Click();
        });
        m_picture->placeBeside(frameGeometry(), screen()->availableGeometry());
    }
    return *m_picture;
}

void TMainFrm::showPictureWindow()
{
    PictureWindow &window = pictureWindow();
    window.showPicture(FileBox->fileName());
    window.show();
    window.raise();
}

void TMainFrm::togglePictureWindow()
{
    if (m_picture && m_picture->isVisible())
        m_picture->hide();
    else
        showPictureWindow();
}

// While the picture window is open it shows the picture the file panel selects.
void TMainFrm::followPicture()
{
    if (m_picture && m_picture->isVisible())
        m_picture->showPicture(FileBox->fileName());
}

void TMainFrm::textClick()
{
    m_map.chooseRole(ColorRole::Text);
}

void TMainFrm::linkClick()
{
    m_map.chooseRole(ColorRole::Link);
}

void TMainFrm::vlinkClick()
{
    m_map.chooseRole(ColorRole::VisitedLink);
}

void TMainFrm::alinkClick()
{
    m_map.chooseRole(ColorRole::ActiveLink);
}

void TMainFrm::bgcolorMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    m_map.chooseRole(ColorRole::Background);
}

void TMainFrm::ColorGrid1Change()
{
    m_map.setColor(m_map.colors().chosen, kGridColors[size_t(ColorGrid1->foregroundIndex())]);
}

// The role labels and the sample show the map's colours; Selected names the chosen role
// and sizes itself to that caption.
void TMainFrm::showColors()
{
    const PageColors &colors = m_map.colors();
    text->setFontColor(colors.text);
    link->setFontColor(colors.link);
    vlink->setFontColor(colors.visitedLink);
    alink->setFontColor(colors.activeLink);
    bgcolor->setBrushColor(colors.background);
    const QString caption = roleCaption(colors.chosen);
    if (Selected->text() != caption) {
        Selected->setText(caption);
        Selected->adjustSize();
    }
}

int TMainFrm::selectedEntry() const
{
    const QModelIndexList selected = Navig->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TMainFrm::clearSelection()
{
    Navig->selectionModel()->clear();
}

// Coming back to the window, the user sees the files the picture folder holds now.
void TMainFrm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FileBox->refresh();
    QWidget::changeEvent(event);
}

// Work that is in no saved page is only given up when the user says so.
void TMainFrm::closeEvent(QCloseEvent *event)
{
    if (!m_map.undoStack().isClean()
        && !m_dialogs->confirm(
            QStringLiteral("The map has changes that are not in a saved page. Close anyway?"),
            QStringLiteral("Quillet"))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TMainFrm::keyPressEvent(QKeyEvent *event)
{
    // Enter that no control took presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Win95Button1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TMainFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Navig->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = Navig->viewport()->mapTo(Navig, mouse->position().toPoint());
        NavigMouseUp(mouse->button(), mouse->modifiers(), at.x(), at.y());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quillet
