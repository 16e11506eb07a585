/*
 * Carries out and reverses the map's edits through the MapCommand helpers, which reach
 * MapDocument's private mutators. A command keeps its own copies of what both directions need, so
 * it has to be constructed while the document is still in the state before the change. Pushing it
 * on the QUndoStack calls redo at once, and that makes the change the first time; afterwards undo
 * and redo alternate. Stored rows stay right only as long as no change to the entries bypasses the
 * stack.
 */
#include "mapcommands.h"

namespace quillet {

EntryPresenceCommand::EntryPresenceCommand(MapDocument &document, const QString &text,
                                           Direction direction, int index,
                                           QList<AreaEntry> entries)
    : MapCommand(document, text)
    , m_direction(direction)
    , m_index(index)
    , m_entries(std::move(entries))
{
}

void EntryPresenceCommand::redo()
{
    put(m_direction == Direction::Insert);
}

void EntryPresenceCommand::undo()
{
    put(m_direction == Direction::Remove);
}

void EntryPresenceCommand::put(bool in)
{
    // Taking out uses only the number of stored entries, while putting in uses their contents, so
    // for a removal they must be the very run that stands at m_index.
    if (in)
        insert(m_index, m_entries);
    else
        remove(m_index, int(m_entries.size()));
}

MoveEntryCommand::MoveEntryCommand(MapDocument &document, const QString &text,
                                   QList<int> rows, const QList<AreaGeometry> &geometries,
                                   MapDocument::Gesture gesture)
    : MapCommand(document, text), m_rows(std::move(rows)), m_gesture(gesture)
{
    // Both copies hold whole entries that differ only in geometry, so the other answers survive in
    // either direction. geometries needs an item for each row.
    for (int i = 0; i < m_rows.size(); ++i) {
        m_before << document.at(m_rows.at(i));
        m_after << m_before.last();
        m_after.last().geometry = geometries.at(i);
    }
}

void MoveEntryCommand::redo()
{
    put(m_after);
}

void MoveEntryCommand::undo()
{
    put(m_before);
}

void MoveEntryCommand::put(const QList<AreaEntry> &entries)
{
    for (int i = 0; i < m_rows.size(); ++i)
        replace(m_rows.at(i), entries.at(i));
}

int MoveEntryCommand::id() const
{
    // QUndoStack offers a command for merging only when both ids are equal and not -1, so a drag
    // stays a step of its own.
    return m_gesture == MapDocument::Gesture::Nudge ? 1 : -1;
}

bool MoveEntryCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const MoveEntryCommand *>(other);
    if (next->m_rows != m_rows)
        return false;
    // m_before stays that of the first nudge, so one undo goes back over the whole series. The
    // stack has already run next's redo, so the document needs no change here.
    m_after = next->m_after;
    return true;
}

ChangeEntryCommand::ChangeEntryCommand(MapDocument &document, const QString &text, int index,
                                       AreaEntry entry)
    : MapCommand(document, text)
    , m_index(index)
    , m_before(document.at(index))
    , m_after(std::move(entry))
{
}

void ChangeEntryCommand::redo()
{
    replace(m_index, m_after);
}

void ChangeEntryCommand::undo()
{
    replace(m_index, m_before);
}

ReorderCommand::ReorderCommand(MapDocument &document, const QString &text, QList<int> rows,
                               QList<int> places)
    : MapCommand(document, text), m_rows(std::move(rows)), m_places(std::move(places))
{
}

void ReorderCommand::redo()
{
    shift(m_rows, m_places);
}

void ReorderCommand::undo()
{
    shift(m_places, m_rows);
}

// The entries at from (ascending) are taken out, last first, and put in again at to
// (ascending), first first: every other entry keeps its order, and so do they.
void ReorderCommand::shift(const QList<int> &from, const QList<int> &to)
{
    QList<AreaEntry> moving;
    for (int row : from)
        moving << document().at(row);
    // Going from the last row down, no removal shifts a row still to be taken. With A B C D, from
    // {0, 2} and to {1, 2}, this leaves B D; inserting A at 1 and then C at 2 gives B A C D.
    for (auto row = from.crbegin(); row != from.crend(); ++row)
        remove(*row, 1);
    for (int i = 0; i < to.size(); ++i)
        insert(to.at(i), {moving.at(i)});
}

SetColorCommand::SetColorCommand(MapDocument &document, const QString &text, ColorRole role,
                                 ColorValue value)
    : MapCommand(document, text)
    , m_role(role)
    , m_before(document.colors().of(role))
    , m_after(value)
{
}

void SetColorCommand::redo()
{
    apply(m_after);
}

void SetColorCommand::undo()
{
    apply(m_before);
}

void SetColorCommand::apply(ColorValue value)
{
    // assignColors takes the whole set, so the other roles are carried over from the document as
    // it is now.
    PageColors colors = document().colors();
    colors.of(m_role) = value;
    assignColors(colors);
}

SetSettingsCommand::SetSettingsCommand(MapDocument &document, const QString &text,
                                       PageSettings settings)
    : MapCommand(document, text), m_before(document.settings()), m_after(std::move(settings))
{
}

void SetSettingsCommand::redo()
{
    assignSettings(m_after);
}

void SetSettingsCommand::undo()
{
    assignSettings(m_before);
}

int ChoosePictureCommand::id() const
{
    return 2;
}

bool ChoosePictureCommand::mergeWith(const QUndoCommand *other)
{
    m_after = static_cast<const ChoosePictureCommand *>(other)->m_after;
    setText(pictureStep(m_after.picturePath));
    // The stack discards an obsolete command after the merge, and m_before is still the settings
    // from ahead of the first pick.
    setObsolete(m_after == m_before);
    return true;
}

LoadCommand::LoadCommand(MapDocument &document, const QString &text, Page page)
    : MapCommand(document, text)
    , m_before{document.entries(), document.colors(), document.settings()}
    , m_after(std::move(page))
{
}

void LoadCommand::redo()
{
    apply(m_after);
}

void LoadCommand::undo()
{
    apply(m_before);
}

void LoadCommand::apply(const Page &page)
{
    // The signals go out one after another, so a slot called directly by entriesReset still finds
    // the former colours and settings.
    reset(page.entries);
    assignColors(page.colors);
    assignSettings(page.settings);
}

} // namespace quillet
