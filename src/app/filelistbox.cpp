/*
 * Lists a directory's files and keeps a linked edit showing the selected name or, without one, the
 * mask. Listings arrive through showFiles, from outside or from setMask, which reads the
 * remembered directory again.
 */
#include "filelistbox.h"

#include "directoryaccess.h"
#include "fixedheightdelegate.h"
#include "panelpaths.h"

#include <QLineEdit>
#include <QStringListModel>

namespace quillet {

FileListBox::FileListBox(QWidget *parent) : QListView(parent), m_model(new QStringListModel(this))
{
    setModel(m_model);
    setItemDelegate(new FixedHeightDelegate(13, this));
    setUniformItemSizes(true); // lays out a hundred thousand names without measuring each
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This has to follow setModel, which gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileListBox::showSelection);
}

void FileListBox::setFileEdit(QLineEdit *edit)
{
    m_fileEdit = edit;
    showSelection();
}

void FileListBox::setMask(const QString &mask)
{
    if (mask == m_mask)
        return;
    m_mask = mask;
    // Before the first listing there is no directory to read; the mask is just kept for later.
    if (m_directory.isEmpty())
        return;
    const auto contents = readDirectory(m_directory, FileMask(mask));
    showFiles(m_directory, contents ? contents->files : QStringList());
}

QString FileListBox::fileName() const
{
    const QString name = selectedName();
    return name.isEmpty() ? QString() : fullFileName(m_directory, name);
}

void FileListBox::showFiles(const QString &directory, const QStringList &names)
{
    m_directory = directory;
    m_model->setStringList(names); // a reset: nothing stays selected
    // A model reset clears the selection without emitting selectionChanged, so the edit has to be
    // brought up to date by hand.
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
    if (!m_fileEdit)
        return;
    const QString name = selectedName();
    m_fileEdit->setText(name.isEmpty() ? m_mask : name);
}

} // namespace quillet
