#include "filelistbox.h"

#include "directoryaccess.h"
#include "fixedheightdelegate.h"
#include "panelpaths.h"

#include <QFileInfo>
#include <QStringListModel>

namespace quillet {

FileListBox::FileListBox(QWidget *parent) : QListView(parent), m_model(new QStringListModel(this))
{
    setModel(m_model);
    setItemDelegate(new FixedHeightDelegate(13, this));
    setUniformItemSizes(true); // lays out a hundred thousand names without measuring each
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileListBox::showSelection);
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

void FileListBox::showDirectory(const QString &directory)
{
    read(directory);
    showMatching();
}

bool FileListBox::selectFile(const QString &name)
{
    const int row = int(m_model->stringList().indexOf(name));
    if (name.isEmpty() || row < 0)
        return false;
    setCurrentIndex(m_model->index(row));
    return true;
}

void FileListBox::refresh()
{
    if (m_directory.isEmpty() || QFileInfo(m_directory).lastModified() == m_readAt)
        return;
    const QString selected = selectedName();
    showDirectory(m_directory);
    selectFile(selected);
}

void FileListBox::read(const QString &directory)
{
    m_directory = directory;
    m_readAt = QFileInfo(directory).lastModified();
    const auto contents = readDirectory(directory, FileMask(QStringLiteral("*")));
    m_names = contents ? contents->files : QStringList();
}

void FileListBox::showMatching()
{
    m_model->setStringList(FileMask(m_mask).filter(m_names)); // a reset: nothing stays selected
    showSelection();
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
    const QString name = selectedName();
    emit shownNameChanged(name.isEmpty() ? m_mask : name);
}

} // namespace quillet
