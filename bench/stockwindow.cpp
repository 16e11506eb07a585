/*
 * Prepares a small directory on disk and fills a plain widget with three group boxes of stock Qt
 * controls at fixed pixel positions. The two constant name lists tie the halves together: one
 * function creates those entries on disk, the other shows the same names without reading the disk.
 * Only the current path is looked up, once, while the window is built, so a caller that wants the
 * sample directory shown must enter it first. Every control gets a parent when it is created, so
 * the window passed in owns them all.
 */
#include "stockwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Places the widget in its parent's coordinates and hands it back with its own type, so that
// creation, placing and a further call such as addItem fit in one expression.
template <typename Widget>
Widget *at(Widget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

const QStringList kSubdirectories = {QStringLiteral("pictures"), QStringLiteral("site")};
const QStringList kFiles = {QStringLiteral("harbour.jpg"), QStringLiteral("Index.html"),
                            QStringLiteral("Plan.gif")};

} // namespace

// The files are created empty, since only their names are shown. The directory goes when the
// caller's QTemporaryDir is destroyed, so that object must outlive the use of the current
// directory.
void enterSampleDirectory(const QTemporaryDir &dir)
{
    for (const QString &name : kSubdirectories)
        QDir(dir.path()).mkdir(name);
    for (const QString &name : kFiles) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
    }
    QDir::setCurrent(dir.path());
}

namespace {

// The directory tree from the root down to the current directory and its subdirectories.
void fillDirectoryTree(QTreeWidget &tree)
{
    const QIcon open = tree.style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = tree.style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem *item = new QTreeWidgetItem(&tree, {QStringLiteral("/")});
    item->setIcon(0, open);
    // Each item becomes the parent of the next, so /tmp/x gives "/", then "tmp", then "x", and
    // item ends at the current directory. Skipping empty parts drops the one before the leading
    // slash.
    for (const QString &name : QDir::currentPath().split('/', Qt::SkipEmptyParts)) {
        item = new QTreeWidgetItem(item, {name});
        item->setIcon(0, open);
    }
    for (const QString &name : kSubdirectories)
        (new QTreeWidgetItem(item, {name}))->setIcon(0, closed);
    // Comes last because it expands only the items that already exist.
    tree.expandAll();
}

} // namespace

void buildStockWindow(QWidget &window)
{
    window.setFixedSize(490, 388);
    auto *file = at(new QGroupBox(QStringLiteral("File"), &window), 0, 0, 313, 185);
    at(new QLineEdit(QStringLiteral("*.*"), file), 8, 16, 145, 20);
    at(new QComboBox(file), 160, 16, 145, 19)->addItem(QStringLiteral("/"));
    auto *dirs = at(new QTreeWidget(file), 8, 40, 145, 121);
    dirs->setHeaderHidden(true);
    dirs->setIndentation(8);
    fillDirectoryTree(*dirs);
    at(new QListWidget(file), 160, 40, 145, 97)->addItems(kFiles);
    auto *masks = at(new QComboBox(file), 160, 140, 145, 21);
    masks->setEditable(true);
    masks->addItems({QStringLiteral("*.jpg"), QStringLiteral("*.gif"), QStringLiteral("*.bmp"),
                     QStringLiteral("*.*")});
    at(new QLabel(QDir::currentPath(), file), 8, 168, 297, 13);

    auto *navigation = at(new QGroupBox(QStringLiteral("Navigation"), &window), 0, 192, 313, 193);
    // Each 0 in the mask takes an optional digit, and the part after the semicolon makes blanks
    // show as spaces.
    at(new QLineEdit(navigation), 8, 16, 209, 20)
        ->setInputMask(QStringLiteral("000,000,000,000; "));
    auto *add = at(new QPushButton(QStringLiteral("&Add"), navigation), 224, 16, 81, 20);
    add->setIcon(QIcon(QStringLiteral(":/buttons/add.xpm")));
    at(new QListWidget(navigation), 8, 40, 297, 145);

    auto *main = at(new QGroupBox(QStringLiteral("Main"), &window), 320, 0, 169, 385);
    const char *toggles[] = {"hint1", "border", "frames", "retainpath", "showtext"};
    for (int i = 0; i < 5; ++i) {
        auto *toggle = at(new QToolButton(main), 8 + 32 * i, 16, 27, 27);
        toggle->setCheckable(true);
        toggle->setChecked(i == 0 || i == 4);
        toggle->setIcon(QIcon(QStringLiteral(":/buttons/%1.xpm").arg(toggles[i])));
    }
    auto *go = at(new QPushButton(QStringLiteral("&Generate HTML-file"), main), 8, 64, 153, 27);
    go->setIcon(QIcon(QStringLiteral(":/buttons/go.xpm")));
    for (int top : {48, 104, 192}) {
        auto *bevel = at(new QFrame(main), 8, top, 153, 9);
        bevel->setFrameShape(QFrame::HLine);
        bevel->setFrameShadow(QFrame::Sunken);
    }
    at(new QLabel(QStringLiteral("Mapname:"), main), 8, 112, 50, 13);
    at(new QLineEdit(QStringLiteral("Navigate"), main), 8, 128, 153, 20);
    at(new QLabel(QStringLiteral("Save As:"), main), 8, 152, 43, 13);
    at(new QLineEdit(main), 8, 168, 129, 20);
    at(new QPushButton(QStringLiteral("..."), main), 136, 168, 25, 20);
    for (int cell = 0; cell < 16; ++cell) {
        // Eight cells to a row: cell 9 is column 1 of row 1, at 27, 224.
        auto *swatch = at(new QFrame(main), 8 + 19 * (cell % 8), 200 + 24 * (cell / 8), 19, 24);
        swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Without this the frame would not paint the palette's Window colour set below.
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        // The last hue is 15 * 22 = 330, within the 0 to 359 range.
        palette.setColor(QPalette::Window, QColor::fromHsv(cell * 22, 255, 200));
        swatch->setPalette(palette);
    }
    auto *sample = at(new QFrame(main), 8, 256, 153, 105);
    sample->setFrameShape(QFrame::Box);
    const struct {
        const char *caption;
        int top;
    } roles[] = {{"Text", 264}, {"Link", 288}, {"Visited Link", 312}, {"Active Link", 336}};
    // The captions are children of the group box, not of the sample frame, so their positions are
    // the group's; created after the frame, they stack above it.
    for (const auto &role : roles)
        at(new QLabel(QString::fromLatin1(role.caption), main), 16, role.top, 60, 13);
    at(new QLabel(QStringLiteral("Text"), main), 8, 368, 21, 13);
}
