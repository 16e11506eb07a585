#include "mapcommands.h"

namespace quillet {

EntryPresenceCommand::EntryPresenceCommand(MapDocument &document, Direction direction,
                                           int index, AreaEntry entry, Field field)
    : MapCommand(document)
    , m_direction(direction)
    , m_index(index)
    , m_entry(std::move(entry))
    , m_field(std::move(field))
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
    if (in)
        insert(m_index, m_entry);
    else
        remove(m_index);
    if (m_field.set)
        m_field.set(in ? m_field.whenIn : m_field.whenOut);
}

MoveEntryCommand::MoveEntryCommand(MapDocument &document, int index, const AreaRect &rect,
                                   MapDocument::Gesture gesture)
    : MapCommand(document)
    , m_index(index)
    , m_before(document.at(index))
    , m_after(withRect(m_before, rect))
    , m_gesture(gesture)
{
}

void MoveEntryCommand::redo()
{
    replace(m_index, m_after);
}

void MoveEntryCommand::undo()
{
    replace(m_index, m_before);
}

int MoveEntryCommand::id() const
{
    return m_gesture == MapDocument::Gesture::Nudge ? 1 : -1;
}

bool MoveEntryCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const MoveEntryCommand *>(other);
    if (next->m_index != m_index)
        return false;
    m_after = next->m_after;
    return true;
}

SetColorCommand::SetColorCommand(MapDocument &document, ColorRole role, ColorValue value)
    : MapCommand(document)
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
    PageColors colors = document().colors();
    colors.of(m_role) = value;
    assignColors(colors);
}

ReplaceMapCommand::ReplaceMapCommand(MapDocument &document, QList<AreaEntry> entries,
                                     const PageColors &colors)
    : MapCommand(document)
    , m_beforeEntries(document.entries())
    , m_beforeColors(document.colors())
    , m_afterEntries(std::move(entries))
    , m_afterColors(colors)
{
}

void ReplaceMapCommand::redo()
{
    apply(m_afterEntries, m_afterColors);
}

void ReplaceMapCommand::undo()
{
    apply(m_beforeEntries, m_beforeColors);
}

void ReplaceMapCommand::apply(const QList<AreaEntry> &entries, const PageColors &colors)
{
    PageColors kept = colors;
    kept.chosen = document().colors().chosen;
    reset(entries);
    assignColors(kept);
}

} // namespace quillet
