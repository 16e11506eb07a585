#include "mainfrm.h"

#include "browsenames.h"
#include "entrylistview.h"
#include "fieldstep.h"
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
#include "page/composedareas.h"
#include "formats/generatepage.h"
#include "page/pageinputof.h"
#include "pagereader/pagemap.h"
#include "pagereader/pageload.h"
#include "platform/command.h"
#include "platform/error.h"
#include "coordinatesedit.h"
#include "platform/messagetext.h"
#include "platformui/qtdialogs.h"
#include "picture/areaactions.h"
#include "picture/picturefile.h"
#include "picture/picturewindow.h"
#include "platformui/undokeys.h"
#include "saving/restoreoffer.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

namespace quillet {

namespace {

// How long the pointer rests on a toggle or the Browse button before its hint shows.
constexpr int kHintPauseMs = 10;

// Opened as the picture window opens it, so that a FIFO or a device named as the picture
// never holds Generate up.
std::optional<QSize> pictureSizeOf(const QString &path)
{
    OpenedPicture file(path);
    const QSize size = file.isOpen() ? file.readHeader() : QSize();
    return size.isValid() ? std::optional(size) : std::nullopt;
}

} // namespace

TMainFrm::TMainFrm(Dialogs *dialogs, QWidget *parent)
    : QWidget(parent)
    , m_ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogs>(this))
    , m_dialogs(dialogs ? dialogs : m_ownDialogs.get())
    , m_map(rememberedPageSettings())
    , m_composed(new ComposedAreas(m_map, this))
    , m_areaActions(new AreaActions(this))
    , m_menuWait(new QTimer(this))
{
    rememberPageKind(m_map);
    installMainWindowAccessibility();
    loadDesign();
    connectHandlers();
    new UndoKeys(*this, m_map.undoStack());
    FormCreate();
}

// The name fields end their editing as they are deleted, after the document.
TMainFrm::~TMainFrm()
{
    MapName->disconnect(this);
    filename1->disconnect(this);
}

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
    m_menuWait->setSingleShot(true);
    connect(m_menuWait, &QTimer::timeout, this, [this] { popUpListMenu(m_menuAt); });
    connectAreaActions();
    connect(text, &TRoleLabel::clicked, this, &TMainFrm::textClick);
    connect(link, &TRoleLabel::clicked, this, &TMainFrm::linkClick);
    connect(vlink, &TRoleLabel::clicked, this, &TMainFrm::vlinkClick);
    connect(alink, &TRoleLabel::clicked, this, &TMainFrm::alinkClick);
    connect(bgcolor, &TShape::mouseUp, this, &TMainFrm::bgcolorMouseUp);
    connect(ColorGrid1, &TColorGrid::colorPicked, this, &TMainFrm::ColorGrid1Change);
    connect(&m_map, &MapDocument::colorsChanged, this, &TMainFrm::showColors);
    connect(&m_map, &MapDocument::settingsChanged, this, &TMainFrm::showSettings);
    for (const PageToggle toggle : kToggles) {
        TWin95SpeedButton *button = this->*toggleButton(toggle);
        connect(button, &TWin95SpeedButton::clicked, this,
                [this, toggle, button] { m_map.setToggle(toggle, button->isDown()); });
    }
    connect(MapName, &QLineEdit::editingFinished, this,
            [this] { m_map.setMapName(MapName->text()); });
    connect(filename1, &QLineEdit::editingFinished, this,
            [this] { m_map.setOutputFileName(filename1->text()); });
    connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, this,
            &TMainFrm::togglePictureWindow);
    connect(FileBox, &FileListBox::fileChosen, this, [this](const QString &fileName) {
        if (!m_panelFollows)
            m_map.choosePicture(fileName);
    });
    // The picture window says that the picture it showed is gone, rather than show none,
    // and shows it again when it comes back.
    const auto showAgain = [this](const QString &fileName) {
        if (m_picture && m_picture->isVisible())
            m_picture->showPicture(fileName);
    };
    connect(FileBox, &FileListBox::selectedFileGone, this, showAgain);
    connect(FileBox, &FileListBox::selectedFileBack, this, showAgain);
}

void TMainFrm::FormCreate()
{
    QToolTip::hideText();
    HintPauseStyle::ofApplication().setPause(kHintPauseMs);
}

void TMainFrm::offerInterruptedSaves()
{
    runCommand(*m_dialogs, [this] { offerPageCopies(*m_dialogs); });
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
    m_map.setOutputFileName(names.outputName);
    Saveas = names.dialogName;
}

void TMainFrm::Win95Button1Click()
{
    runCommand(*m_dialogs, [this] {
        m_map.addEntry(addAreaEntry(AreaGeometry::fromCoordinatesText(coords->coordinatesText()),
                                    m_map.settings().areaToggles(), *m_dialogs));
        coords->setCoordinatesText(QString());
        coords->setFocus();
    });
}

// A name field's typing becomes a step when its editing ends; a command that reads the
// names takes what they show, though a click on a button that keeps no focus ended
// nothing.
void TMainFrm::takeFieldEdits()
{
    m_map.setMapName(MapName->text());
    m_map.setOutputFileName(filename1->text());
}

void TMainFrm::GoClick()
{
    runCommand(*m_dialogs, [this] {
        takeFieldEdits();
        const QString picture = m_map.settings().picturePath;
        const bool html5 = m_map.settings().kind != PageKind::Classic; // needs the picture's size
        PageInput input = pageInputOf(m_map, *m_composed, picture,
                                      html5 ? pictureSizeOf(picture) : std::nullopt);
        if (outputPath(m_map.settings()) == m_writtenPage)
            input.written = m_writtenIdentity;
        const GenerateResult result = generatePage(input, *m_dialogs);
        if (result.focusOnFileName)
            filename1->setFocus();
        if (!result.written)
            return;
        m_map.undoStack().setClean();
        m_writtenPage = outputPath(m_map.settings());
        m_writtenIdentity = result.identity;
        m_areaActions->openInBrowser->setEnabled(true);
        if (m_picture) {
            m_picture->showFeedback(tr("Page written to %1, %2 areas, %n problem(s)", nullptr,
                                       m_picture->problemCount())
                                        .arg(QDir::toNativeSeparators(m_writtenPage))
                                        .arg(m_map.count()));
        }
    });
}

void TMainFrm::NavigMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int y)
{
    if (m_map.count() >= 1)
        popUpListMenuSoon(Navig->mapToGlobal(QPoint(0, y)));
}

// Made on first need: a menu made with the window raises its start-up memory, and many
// sessions never open this one.
void TMainFrm::popUpListMenu(const QPoint &globalPosition)
{
    if (!ListPop) {
        ListPop = new QMenu(this);
        ListPop->setObjectName(QStringLiteral("ListPop"));
        ListPop->setFont(font()); // a pop-up is a window of its own and takes no font from this one
        ListPop->addActions({Edit1, Delete1, Loadfromfile2});
        ListPop->addSeparator();
        ListPop->addAction(m_areaActions->properties);
        ListPop->addSeparator();
        ListPop->addActions(m_areaActions->orderActions());
        ListPop->addSeparator();
        ListPop->addActions(m_areaActions->clipboardActions());
        ListPop->addSeparator();
        ListPop->addActions(createUndoActions(m_map.undoStack(), ListPop));
    }
    ListPop->popup(globalPosition);
}

void TMainFrm::Edit1Click()
{
    runCommand(*m_dialogs, [this] {
        const int index = selectedEntry();
        if (!m_map.holds(index))
            throw Error(QStringLiteral("List index out of bounds")); // no line to read
        // A circle, a polygon or a rectangle past 999 has no form in the field.
        if (!m_map.at(index).geometry.fitsCoordinatesField()) {
            m_dialogs->information(QStringLiteral("Area %1 does not fit the coordinates field. "
                                                  "Change it on the picture.")
                                       .arg(index + 1));
            return;
        }
        // One step: the entry out of the map, its coordinates into the field.
        QUndoStack &undo = m_map.undoStack();
        undo.beginMacro(QStringLiteral("Edit area %1").arg(index + 1));
        undo.push(new FieldStep(*coords, m_map.at(index).geometry.coordinatesText()));
        m_map.deleteEntry(index);
        undo.endMacro();
        clearSelection();
    });
}

void TMainFrm::Delete1Click()
{
    m_map.deleteEntry(selectedEntry());
    clearSelection();
}

void TMainFrm::Loadfromfile2Click()
{
    const std::optional<QString> path = m_dialogs->openFileName(
        QStringLiteral("Load from file"),
        {QStringLiteral("HTML pages (*.htm *.html)"), QStringLiteral("All files (*)")});
    if (path)
        loadPage(*path);
}

void TMainFrm::openFile(const QString &path)
{
    const QFileInfo file(path);
    const QString absolute = file.absoluteFilePath();
    if (file.isDir())
        return void(DirectoryListBox1->openDirectory(absolute));
    if (!file.exists())
        return m_dialogs->information(QStringLiteral("The file %1 does not exist.")
                                          .arg(messagePath(QDir::toNativeSeparators(absolute))));
    const QString suffix = file.suffix().toLower();
    if (suffix == u"html" || suffix == u"htm")
        return loadPage(absolute);
    m_map.choosePicture(QDir::toNativeSeparators(QDir::cleanPath(absolute)));
    if (!file.isFile())
        return sayPictureNotFound(absolute);
    showPictureWindow();
}

// Reads a page back off the window's thread; the map changes only when it has been read.
void TMainFrm::loadPage(const QString &path)
{
    loadWithProgress(*this, path, m_map.colors(), [this](const PageLoad &load) {
        runCommand(*m_dialogs, [&] { takeLoadedPage(load.path(), load.result()); });
    });
}

// Replaces the map and its page with the ones of a page read back, as one undo step; the
// picture follows the page.
void TMainFrm::takeLoadedPage(const QString &path, const PageMap &page)
{
    if (!m_map.undoStack().isClean() && m_map.count() > 0
        && !m_dialogs->confirm(
            tr("Replace the %n area(s) of the current map?", nullptr, m_map.count())))
        return;

    m_map.load(page.entries, page.colors, pageSettingsOf(page, path), path);
    if (page.picturePath && !QFileInfo(*page.picturePath).isFile())
        sayPictureNotFound(*page.picturePath);
    if (page.information)
        m_dialogs->information(*page.information);
}

// The file panel shows the document's picture: it enters the picture's folder and selects
// it, or, with no picture, selects nothing. The caption names it.
void TMainFrm::showPictureInPanel(const QString &path)
{
    if (path == FileBox->fileName())
        return;
    const QScopedValueRollback following(m_panelFollows, true);
    const QFileInfo picture(path);
    if (path.isEmpty())
        FileBox->clearSelection();
    else if (DirectoryListBox1->openDirectory(picture.absolutePath()))
        FileBox->selectFile(picture.fileName());
    file1->setTitle(fileCaption(path));
}

void TMainFrm::sayPictureNotFound(const QString &path)
{
    m_dialogs->information(QStringLiteral("The picture %1 was not found.\r"
                                          "Please choose it in the file panel.")
                               .arg(messagePath(QDir::toNativeSeparators(path))));
}

PictureWindow &TMainFrm::pictureWindow()
{
    if (!m_picture) {
        m_picture = new PictureWindow(m_map, *m_entries, *Navig->selectionModel(), this);
        m_picture->setWindowFlag(Qt::Window);
        m_picture->menuBar()->addMenu(createPageMenu(m_map, m_picture));
        m_picture->addAreaActions(*m_areaActions);
        // An area drawn on the picture leaves the field as the user left it.
        connect(m_picture, &PictureWindow::areaDrawn, this, &TMainFrm::addDrawnArea);
        connect(m_picture, &PictureWindow::newAreaAsked, this, &TMainFrm::addTypedArea);
        m_picture->placeBeside(frameGeometry(), frameSize() - size(),
                               screen()->availableGeometry());
    }
    return *m_picture;
}

void TMainFrm::showPictureWindow()
{
    PictureWindow &window = pictureWindow();
    window.showPicture(m_map.settings().picturePath);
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

// The file panel and the open picture window show the document's picture.
void TMainFrm::followPicture(const QString &path)
{
    showPictureInPanel(path);
    if (m_picture && m_picture->isVisible())
        m_picture->showPicture(path);
}

void TMainFrm::textClick()
{
    chooseRole(ColorRole::Text);
}

void TMainFrm::linkClick()
{
    chooseRole(ColorRole::Link);
}

void TMainFrm::vlinkClick()
{
    chooseRole(ColorRole::VisitedLink);
}

void TMainFrm::alinkClick()
{
    chooseRole(ColorRole::ActiveLink);
}

void TMainFrm::bgcolorMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    chooseRole(ColorRole::Background);
}

void TMainFrm::ColorGrid1Change(ColorValue color)
{
    m_map.setColor(m_chosenRole, color);
}

void TMainFrm::chooseRole(ColorRole role)
{
    m_chosenRole = role;
    showColors();
}

// The role labels, the sample and the grid show the map's colours; Selected names the
// chosen role and sizes itself to that caption.
void TMainFrm::showColors()
{
    const PageColors &colors = m_map.colors();
    ColorGrid1->setRoleColors(colors, m_chosenRole);
    text->setFontColor(colors.text);
    link->setFontColor(colors.link);
    vlink->setFontColor(colors.visitedLink);
    alink->setFontColor(colors.activeLink);
    bgcolor->setBrushColor(colors.background);
    const QString caption = roleCaption(m_chosenRole);
    if (Selected->text() != caption) {
        Selected->setText(caption);
        Selected->adjustSize();
    }
}

// The toggles and the name fields show the document's settings. A field is written only
// when its own setting changed, and then only when it shows something else: typing not
// yet taken stays while other settings change, and so does the field's own undo.
void TMainFrm::showSettings()
{
    const PageSettings &settings = m_map.settings();
    for (const PageToggle toggle : kToggles)
        (this->*toggleButton(toggle))->setDown(settings.*toggleMember(toggle));
    const auto show = [](QLineEdit &field, const QString &shown, const QString &value) {
        if (value != shown && field.text() != value)
            field.setText(value);
    };
    show(*MapName, m_shownSettings.mapName, settings.mapName);
    show(*filename1, m_shownSettings.outputFileName, settings.outputFileName);
    const bool otherPicture = settings.picturePath != m_shownSettings.picturePath;
    m_shownSettings = settings;
    if (otherPicture)
        followPicture(settings.picturePath);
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
    if (watched == Navig->viewport() && event->type() == QEvent::MouseButtonDblClick)
        m_afterDoubleClick = true;
    if (watched == Navig->viewport() && event->type() == QEvent::MouseButtonRelease
        && !std::exchange(m_afterDoubleClick, false)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = Navig->viewport()->mapTo(Navig, mouse->position().toPoint());
        NavigMouseUp(mouse->button(), mouse->modifiers(), at.x(), at.y());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quillet
