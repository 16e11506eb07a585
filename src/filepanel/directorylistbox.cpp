/*
 * Fills a list with the folders from the root down to the current directory and its
 * subdirectories, and moves the panel between directories. Opening runs through openDirectory to
 * enter, which reads and enters the directory before m_directory or any line changes, then emits
 * the signals. Changes reported by the watch go to readAgain, which rebuilds the lines only if the
 * subdirectories differ. Both paths end in showEntries, which builds on m_directory, so that must
 * be set first.
 */
#include "directorylistbox.h"

#include "directoryaccess.h"
#include "directoryentries.h"
#include "fixedheightdelegate.h"
#include "foldericons.h"
#include "listboxaccessible.h"
#include "panelpaths.h"

#include "platform/command.h"
#include "platform/error.h"

#include <QDir>
#include <QKeyEvent>
#include <QScrollBar>

namespace quillet {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentStep = 8;
constexpr int kItemHeight = 16;

// Shifts each line right by its level.
class IndentDelegate final : public FixedHeightDelegate {
public:
    explicit IndentDelegate(QObject *parent) : FixedHeightDelegate(kItemHeight, parent) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted = option;
        // Only the left edge moves, on a copy because the option is const: a line at level 3
        // starts 3 * 8 = 24 pixels further right.
        shifted.rect.adjust(indent(index), 0, 0, 0);
        FixedHeightDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The width grows by the same shift, so that the scroll range covers the end of a deeply
        // indented line.
        return FixedHeightDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

private:
    static int indent(const QModelIndex &index)
    {
        return index.data(kLevelRole).toInt() * kIndentStep;
    }
};

} // namespace

DirectoryListBox::DirectoryListBox(Dialogs &dialogs, QWidget *parent)
    : QListWidget(parent), m_dialogs(dialogs)
{
    installPanelListAccessibility();
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        openDirectory(item->data(kPathRole).toString());
    });
    connect(&m_watch, &FolderWatch::changed, this, &DirectoryListBox::readAgain);
}

bool DirectoryListBox::openDirectory(const QString &path)
{
    bool entered = false;
    // The flag is set only after enter returns, so an Error thrown inside it leaves the result
    // false.
    runCommand(m_dialogs, [&] {
        enter(path);
        entered = true;
    });
    return entered;
}

void DirectoryListBox::keyPressEvent(QKeyEvent *event)
{
    // Enter opens the folder rather than reaching the window's default button: a keyboard
    // has no other way into a folder.
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enterKey && event->modifiers() == Qt::NoModifier && currentItem()) {
        openDirectory(currentItem()->data(kPathRole).toString());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirectoryListBox::enter(const QString &path)
{
    const QString directory = absoluteDirectory(path);
    // Watched before it is read, so that no change after the reading goes unseen.
    m_watch.watch(directory);
    const auto contents = readDirectory(directory, FileMask(QStringLiteral("*")));
    if (!contents || !enterDirectory(directory)) {
        // Puts the watch back on the directory still shown; before the first success m_directory
        // is empty, which leaves nothing watched.
        m_watch.watch(m_directory);
        throw Error(QStringLiteral("Cannot enter directory ")
                    + QDir::toNativeSeparators(directory));
    }

    m_directory = directory;
    showEntries(contents->subdirectories);
    emit directoryChanged(directory);
    emit filesListed(directory, contents->files);
}

// Another program changed the directory: both lists follow, each keeping its place. A
// directory gone altogether lists nothing under it.
void DirectoryListBox::readAgain()
{
    const auto contents = readDirectory(m_directory, FileMask(QStringLiteral("*")));
    const QStringList subdirectories = contents ? contents->subdirectories : QStringList();
    if (subdirectories != m_subdirectories) {
        // Kept as a path, not an item pointer, because showEntries clears the list and so deletes
        // its items.
        const QString current = currentItem() ? currentItem()->data(kPathRole).toString() : QString();
        const int scrolled = verticalScrollBar()->value();
        showEntries(subdirectories);
        // If the path is no longer listed, the current directory's own line, chosen by
        // showEntries, stays current.
        for (int row = 0; row < count(); ++row) {
            if (item(row)->data(kPathRole).toString() == current)
                setCurrentRow(row);
        }
        // Comes after setCurrentRow, which may itself scroll the list to the row.
        verticalScrollBar()->setValue(scrolled);
    }
    emit filesChanged(contents ? contents->files : QStringList());
}

void DirectoryListBox::showEntries(const QStringList &subdirectories)
{
    if (m_folders.open.isNull())
        m_folders = folderIcons(*this);
    m_subdirectories = subdirectories;
    clear();
    int current = 0;
    for (const DirectoryEntry &entry : directoryEntries(m_directory, subdirectories)) {
        // Giving the list as parent appends the item, so its row is count() - 1. For /usr/share
        // the open lines are rows 0 to 2, and current ends at 2, the line of share itself.
        auto *item = new QListWidgetItem(entry.open ? m_folders.open : m_folders.closed, entry.label, this);
        item->setData(kPathRole, entry.path);
        item->setData(kLevelRole, entry.level);
        if (entry.open)
            current = count() - 1;
    }
    setCurrentRow(current);
}

} // namespace quillet
