/*
 * Shows the names of one directory that pass the mask and reports which one is selected. showFiles
 * and setMask start over through showMatching, which drops the selection; updateFiles, also
 * reached from refresh, swaps the names but restores selection and scroll position. m_updating
 * silences the ordinary selection signals during that swap, and m_gone carries a vanished
 * selection from one reading to the next.
 */
#include "filelistbox.h"

#include "directoryaccess.h"
#include "fixedheightdelegate.h"
#include "listboxaccessible.h"
#include "panelpaths.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QStringListModel>

namespace quillet {

FileListBox::FileListBox(QWidget *parent) : QListView(parent), m_model(new QStringListModel(this))
{
    installPanelListAccessibility();
    setModel(m_model);
    setItemDelegate(new FixedHeightDelegate(13, this));
    setUniformItemSizes(true); // lays out a hundred thousand names without measuring each
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Connected after setModel, because setModel gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        showSelection();
        if (!m_updating)
            emit fileChosen(fileName());
    });
}

void FileListBox::setMask(const QString &mask)
{
    if (mask == m_mask)
        return;
    m_mask = mask;
    showMatching();
}

QString FileListBox::fileName() const
{
    const QString name = selectedName();
    return name.isEmpty() ? QString() : fullFileName(m_directory, name);
}

void FileListBox::showFiles(const QString &directory, const QStringList &files)
{
    m_directory = directory;
    m_readAt = QFileInfo(directory).lastModified();
    m_names = files;
    m_gone.clear();
    showMatching();
}

bool FileListBox::selectFile(const QString &name)
{
    const int row = int(m_model->stringList().indexOf(name));
    if (name.isEmpty() || row < 0)
        return false;
    // In single selection mode this also selects the row, which runs the selectionChanged handler.
    setCurrentIndex(m_model->index(row));
    return true;
}

void FileListBox::refresh()
{
    if (m_directory.isEmpty() || QFileInfo(m_directory).lastModified() == m_readAt)
        return;
    const auto contents = readDirectory(m_directory, FileMask(QStringLiteral("*")));
    updateFiles(contents ? contents->files : QStringList());
}

void FileListBox::updateFiles(const QStringList &files)
{
    m_readAt = QFileInfo(m_directory).lastModified();
    if (files == m_names)
        return;
    m_names = files;
    const QString selected = selectedName();
    const int scrolled = verticalScrollBar()->value();
    // The listing is replaced whole; the selection it loses for a moment is no change.
    m_updating = true;
    m_model->setStringList(FileMask(m_mask).filter(m_names));
    // With a.jpg selected and then deleted, selectFile fails and m_gone becomes a.jpg; when a
    // later reading lists it again, selected is empty, so m_gone is selected and then cleared.
    if (selected.isEmpty() ? selectFile(m_gone) : selectFile(selected))
        m_gone.clear();
    else if (!selected.isEmpty())
        m_gone = selected;
    m_updating = false;
    verticalScrollBar()->setValue(scrolled);
    // Also the way out when nothing was selected and the vanished file is still missing, so its
    // loss is told only once.
    if (selectedName() == selected)
        return;
    showSelection();
    if (!m_gone.isEmpty())
        emit selectedFileGone(fullFileName(m_directory, m_gone));
    else if (selected.isEmpty())
        emit selectedFileBack(fileName());
}

void FileListBox::showMatching()
{
    m_model->setStringList(FileMask(m_mask).filter(m_names)); // a reset: nothing stays selected
    // A model reset clears the selection without emitting selectionChanged, so both signals are
    // sent from here.
    showSelection();
    emit fileChosen({});
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListView::mouseDoubleClickEvent(event);
    emit listDoubleClicked();
}

QString FileListBox::selectedName() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

void FileListBox::showSelection()
{
    if (m_updating)
        return;
    const QString name = selectedName();
    // Choosing another file ends the wait for the vanished one.
    if (!name.isEmpty())
        m_gone.clear();
    emit shownNameChanged(name.isEmpty() ? m_mask : name);
}

} // namespace quillet
