// The main window's design: every control at its place, with its caption, hint and settings.

#include "mainfrm.h"

#include "bevel.h"
#include "browsenames.h"
#include "designfonts.h"
#include "entrylistview.h"
#include "filepanel/filepanel.h"

#include "colours/colorgrid.h"
#include "colours/rolelabel.h"
#include "colours/shape.h"
#include "controls/win95button.h"
#include "controls/win95speedbutton.h"
#include "map/arealistmodel.h"
#include "coordinatesedit.h"
#include "platformui/onelinevalidator.h"
#include "platformui/systemcolors.h"

#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QAction>
#include <QPainter>
#include <QPixmap>

// Resources of a static library are registered by name, outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(quillet);
}

namespace quillet {

namespace {

// Names each control as the design does, so that tools and tests find it by that name.
template <typename Widget>
Widget *place(Widget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// What a screen reader calls a field or list whose label does not say it, or says it
// with a colon.
template <typename Widget>
Widget *named(Widget *widget, const char *accessibleName)
{
    widget->setAccessibleName(QLatin1String(accessibleName));
    return widget;
}

// The map name and the output name take text as a prompt's answer does, whatever a paste
// brings, since both go into the page.
QLineEdit *answerEdit(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setValidator(new OneLineValidator(edit));
    edit->setText(text);
    return edit;
}

QGroupBox *groupBox(const QString &caption, QWidget *parent)
{
    return new QGroupBox(caption, parent);
}

QLabel *label(const QString &caption, QWidget *parent)
{
    auto *result = new QLabel(caption, parent);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return result;
}

// Qt's own XPM reader alone: a reader that may detect the format asks every image-format
// plugin about the file first, loading them all (and their libraries) at start-up.
QImage readXpm(const QString &path)
{
    QImageReader reader(path, "xpm");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The picture of a button, a strip of its normal and its disabled image. The picture files
// leave the button face out; a glyph strip marks it with its bottom-left colour instead, so
// the face becomes olive, which no picture uses.
QImage picture(const char *name)
{
    const QImage source =
        readXpm(QStringLiteral(":/buttons/%1.xpm").arg(QString::fromLatin1(name).toLower()));
    QImage strip(source.size(), QImage::Format_RGB32);
    strip.fill(toQColor(clOlive));
    QPainter(&strip).drawImage(0, 0, source);
    return strip;
}

// An option toggle: alone in its own group, so each click flips it.
TWin95SpeedButton *toggle(const char *name, PageToggle which, qint16 group, bool down,
                          QWidget *parent)
{
    auto *button = new TWin95SpeedButton(parent);
    button->setGroupIndex(group);
    button->setAllowAllUp(true);
    button->setDown(down);
    button->setDogEar(true);
    button->setGlyph(picture(name));
    button->setNumGlyphs(2);
    button->setToolTip(toggleHint(which));
    button->setFocusPolicy(Qt::TabFocus); // a click leaves the keyboard where it was
    return button;
}

enum class Underline { No, Yes };

// A role label lies on the background sample and shows its text in its role's colour.
TRoleLabel *roleLabel(const char *caption, ColorValue color, Underline underline,
                      QWidget *parent)
{
    auto *result = new TRoleLabel(parent);
    result->setCaption(QString::fromLatin1(caption));
    result->setFontColor(color);
    QFont font = result->font();
    font.setUnderline(underline == Underline::Yes);
    result->setFont(font);
    return result;
}

TWin95Button *pushButton(const QString &caption, const char *pictureName, QWidget *parent)
{
    auto *button = new TWin95Button(parent);
    button->setCaption(caption);
    if (pictureName) {
        button->setGlyph(picture(pictureName));
        button->setNumGlyphs(2);
    }
    return button;
}

} // namespace

void TMainFrm::createFilePanel()
{
    file1 = place(groupBox(QStringLiteral("File"), this), "file1", 0, 0, 313, 185);
    Fileedit1 = named(place(new QLineEdit(file1), "Fileedit1", 8, 16, 145, 20), "Picture file");
    DriveComboBox1 =
        named(place(new DriveComboBox(file1), "DriveComboBox1", 160, 16, 145, 19), "Drive");
    DirectoryListBox1 = named(place(new DirectoryListBox(*m_dialogs, file1),
                                    "DirectoryListBox1", 8, 40, 145, 121),
                              "Folders");
    FileBox = named(place(new FileListBox(file1), "FileBox", 160, 40, 145, 97), "Files");
    Masks = named(place(new MaskComboBox(file1), "Masks", 160, 140, 145, 21), "Mask");
    Label1 = place(new DirectoryLabel(file1), "Label1", 8, 168, 297, 13);
    linkFilePanel(*DriveComboBox1, *DirectoryListBox1, *FileBox, *Label1, *Fileedit1);
}

void TMainFrm::createNavigation()
{
    Navigation =
        place(groupBox(QStringLiteral("Navigation"), this), "Navigation", 0, 192, 313, 193);
    coords = named(place(new CoordinatesEdit(*m_dialogs, Navigation), "coords", 8, 16, 209, 20),
                   "Coordinates");
    Win95Button1 = place(pushButton(QStringLiteral("&Add"), "add", Navigation), "Win95Button1",
                         224, 16, 81, 20);

    m_entries = new AreaListModel(m_map, this);
    Navig = place(new EntryListView(*m_entries, *new QItemSelectionModel(m_entries, this),
                                    Navigation),
                  "Navig", 8, 40, 297, 145);
    named(Navig, "Areas");
    Navig->setFrameShape(QFrame::NoFrame);
    QPalette palette = Navig->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Navig->setPalette(palette);
    Navig->setContextMenuPolicy(Qt::CustomContextMenu);

    Edit1 = new QAction(QStringLiteral("Edit"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Delete1 = new QAction(QStringLiteral("Delete"), this);
    Delete1->setObjectName(QStringLiteral("Delete1"));
    Loadfromfile2 = new QAction(QStringLiteral("Load from file"), this);
    Loadfromfile2->setObjectName(QStringLiteral("Loadfromfile2"));
}

void TMainFrm::createMainGroup()
{
    GroupBox2 = place(groupBox(QStringLiteral("Main"), this), "GroupBox2", 320, 0, 169, 385);
    const char *const names[] = {"hint1", "border", "Frames", "RetainPath", "ShowText"};
    for (qint16 i = 0; i < qint16(std::size(kToggles)); ++i) {
        const PageToggle which = kToggles[i];
        this->*toggleButton(which) =
            place(toggle(names[i], which, qint16(i + 1), m_map.settings().*toggleMember(which),
                         GroupBox2),
                  names[i], 8 + 32 * i, 16, 27, 27);
    }

    Bevel1 = place(new TBevel(GroupBox2), "Bevel1", 8, 48, 153, 9);
    Go = place(pushButton(QStringLiteral("&Generate HTML-file"), "go", GroupBox2), "Go", 8, 64,
               153, 27);
    Go->setDogEar(true);

    Bevel2 = place(new TBevel(GroupBox2), "Bevel2", 8, 104, 153, 9);
    Label2 = place(label(QStringLiteral("Mapname:"), GroupBox2), "Label2", 8, 112, 50, 13);
    MapName = named(place(answerEdit(m_map.settings().mapName, GroupBox2), "MapName", 8, 128,
                          153, 20),
                    "Map name");
    Label3 = place(label(QStringLiteral("Save As:"), GroupBox2), "Label3", 8, 152, 43, 13);
    filename1 =
        named(place(answerEdit(m_map.settings().outputFileName, GroupBox2), "filename1", 8, 168,
                    129, 20),
              "Save as");
    Win95Button2 = place(pushButton(QStringLiteral("..."), nullptr, GroupBox2), "Win95Button2",
                         136, 168, 25, 20);
    Win95Button2->setToolTip(QStringLiteral("Browse"));
    Win95Button2->setAccessibleName(QStringLiteral("Browse")); // rather than "..."
    Win95Button2->setFont(browseFont());

    Bevel3 = place(new TBevel(GroupBox2), "Bevel3", 8, 192, 153, 9);
    createColourArea();
}

void TMainFrm::createColourArea()
{
    ColorGrid1 = place(new TColorGrid(GroupBox2), "ColorGrid1", 8, 200, 152, 48);
    bgcolor = place(new TShape(GroupBox2), "bgcolor", 8, 256, 153, 105);
    text = place(roleLabel("Text", clBlack, Underline::No, GroupBox2), "text", 16, 264, 21, 13);
    link = place(roleLabel("Link", clBlue, Underline::Yes, GroupBox2), "link", 16, 288, 20, 13);
    vlink = place(roleLabel("Visited Link", clPurple, Underline::Yes, GroupBox2), "vlink", 16,
                  312, 54, 13);
    alink = place(roleLabel("Active Link", clRed, Underline::Yes, GroupBox2), "alink", 16, 336,
                  53, 13);
    Selected = place(label(QStringLiteral("Text"), GroupBox2), "Selected", 8, 368, 21, 13);
}

TWin95SpeedButton *TMainFrm::*TMainFrm::toggleButton(PageToggle toggle)
{
    switch (toggle) {
    case PageToggle::hint1: return &TMainFrm::hint1;
    case PageToggle::border: return &TMainFrm::border;
    case PageToggle::Frames: return &TMainFrm::Frames;
    case PageToggle::RetainPath: return &TMainFrm::RetainPath;
    case PageToggle::ShowText: break;
    }
    return &TMainFrm::ShowText;
}

void TMainFrm::setTabOrder()
{
    // The design's tab stops, then the controls it leaves to the mouse, so that a keyboard
    // reaches them too.
    QWidget *const order[] = {FileBox,    DirectoryListBox1, DriveComboBox1, Fileedit1, Masks,
                              Navig,      Win95Button1,      coords,         Go,        MapName,
                              filename1,  Win95Button2,      hint1,          border,    Frames,
                              RetainPath, ShowText,          ColorGrid1,     text,      link,
                              vlink,      alink,             bgcolor};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TMainFrm::loadDesign()
{
    initResources();
    setWindowTitle(QStringLiteral("Quillet"));
    setWindowIcon(QPixmap::fromImage(readXpm(QStringLiteral(":/quillet.xpm"))));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    setFixedSize(490, 388);
    move(200, 99);

    createFilePanel();
    createNavigation();
    createMainGroup();
    Saveas = kBrowseFirstName;
    setTabOrder();
}

} // namespace quillet
