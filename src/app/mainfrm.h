#pragma once

#include "map/mapdocument.h"

#include <QWidget>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace quillet {

class AreaActions;
class AreaListModel;
class AreaPropertiesDialog;
class ComposedAreas;
class CoordinatesEdit;
struct PageMap;
class PictureWindow;
class DirectoryLabel;
class DirectoryListBox;
class DriveComboBox;
class EntryListView;
class FileListBox;
class MaskComboBox;
class TColorGrid;
class TRoleLabel;
class TShape;
class Dialogs;
class TBevel;
class TWin95Button;
class TWin95SpeedButton;

// The main window. The map it builds is its document, which holds everything the page is
// made of; the controls show it and each change made with them is a step of the document.
// The controls are the window's own: tools and tests find them by their object names,
// which are the design's.
class TMainFrm : public QWidget {
    Q_OBJECT
public:
    // Questions go to dialogs when given (tests script them), else to modal Qt boxes.
    explicit TMainFrm(Dialogs *dialogs = nullptr, QWidget *parent = nullptr);
    ~TMainFrm() override;

    // What the window shows and edits: the map and everything of its page.
    MapDocument &document() { return m_map; }

    // The picture window beside this one, made when first asked for.
    PictureWindow &pictureWindow();
    // F3: shows the picture window with the selected picture, or hides it.
    void togglePictureWindow();
    // Asked once at start: offers back the copies of pages that interrupted saves left.
    void offerInterruptedSaves();

    // Opens a file the program was started with: a picture is selected in the file panel
    // and shown in the picture window, a page is loaded as Load from file loads it, a
    // folder is entered in the file panel. A file not there is said so.
    void openFile(const QString &path);

public slots:
    void FormCreate();
    void MasksChange();
    void FileBoxDblClick();
    void Win95Button2Click();
    void Win95Button1Click();
    void GoClick();
    void NavigMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Edit1Click();
    void Delete1Click();
    void Loadfromfile2Click();
    void textClick();
    void linkClick();
    void vlinkClick();
    void alinkClick();
    void bgcolorMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ColorGrid1Change(ColorValue color);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, as the design names them.
    QGroupBox *file1;
    FileListBox *FileBox;
    DirectoryListBox *DirectoryListBox1;
    DriveComboBox *DriveComboBox1;
    DirectoryLabel *Label1;
    QLineEdit *Fileedit1;
    MaskComboBox *Masks;
    QGroupBox *Navigation;
    EntryListView *Navig; // a view of the map's entries
    QGroupBox *GroupBox2;
    TWin95SpeedButton *hint1;
    TWin95SpeedButton *border;
    TWin95Button *Go;
    TBevel *Bevel1;
    TWin95SpeedButton *Frames;
    TBevel *Bevel2;
    QLabel *Label2;
    QLineEdit *MapName;
    QLabel *Label3;
    QLineEdit *filename1;
    TWin95Button *Win95Button2;
    TColorGrid *ColorGrid1;
    TShape *bgcolor;
    TRoleLabel *text;
    TRoleLabel *link;
    TRoleLabel *vlink;
    TRoleLabel *alink;
    TBevel *Bevel3;
    QLabel *Selected;
    TWin95SpeedButton *RetainPath;
    QMenu *ListPop = nullptr; // made when first shown: the three actions below, then the
                              // area commands
    QAction *Edit1;
    QAction *Delete1;
    QAction *Loadfromfile2;
    TWin95Button *Win95Button1;
    CoordinatesEdit *coords;
    TWin95SpeedButton *ShowText;

    QString Saveas; // the name the Browse dialog opens with; its title and filter are fixed

    // The toggles from left to right, and the button of each.
    static constexpr PageToggle kToggles[] = {PageToggle::hint1, PageToggle::border,
                                              PageToggle::Frames, PageToggle::RetainPath,
                                              PageToggle::ShowText};
    static TWin95SpeedButton *TMainFrm::*toggleButton(PageToggle toggle);

    void loadDesign();
    void createFilePanel();
    void createNavigation();
    void createMainGroup();
    void createColourArea();
    void connectHandlers();
    void setTabOrder();

    void takeFieldEdits();
    void chooseRole(ColorRole role);
    void showColors();
    void showSettings();
    void loadPage(const QString &path);
    void takeLoadedPage(const QString &path, const PageMap &page);
    void showPictureInPanel(const QString &path);
    void sayPictureNotFound(const QString &path);
    void showPictureWindow();
    void followPicture(const QString &path);
    int selectedEntry() const;
    void clearSelection();
    void popUpListMenu(const QPoint &globalPosition);
    void popUpListMenuSoon(const QPoint &globalPosition);

    // The commands on areas (mainfrmareas.cpp).
    void connectAreaActions();
    QList<int> selectedAreas() const;
    void selectAreas(const QList<int> &rows);
    QRect areaBoundsNow() const;
    QRect listLineOf(int row) const;
    void openAreaProperties();
    void addDrawnArea(const AreaShape &shape);
    void addTypedArea(const AreaShape &proposal);
    AreaPropertiesDialog *newAreaBox(const AreaShape &shape);
    void givePictureTheKeyboard();
    void orderAreas(AreaOrder order);
    void duplicateAreas();
    void insertAreas(int index, const QList<AreaEntry> &entries, const QString &verb);
    void copyAreas();
    void pasteAreas();

    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs *m_dialogs;
    MapDocument m_map;
    PageSettings m_shownSettings = m_map.settings(); // what the controls show
    ColorRole m_chosenRole = ColorRole::Text;        // which role the next pick sets
    ComposedAreas *m_composed; // the classic page's lines, kept as the entries change
    AreaListModel *m_entries = nullptr;
    PictureWindow *m_picture = nullptr;
    AreaActions *m_areaActions;
    QTimer *m_menuWait;         // the list's pop-up menu waiting for a second click
    QPoint m_menuAt;
    bool m_afterDoubleClick = false; // the release that ends a double-click opens no menu
    QString m_writtenPage;      // the page Generate wrote last, for the browser
    FileIdentity m_writtenIdentity; // and that file as it wrote it
    bool m_panelFollows = false; // the file panel is being moved to the document's picture
};

} // namespace quillet
