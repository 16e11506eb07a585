#include "mapdocument.h"

#include "mapcommands.h"

#include "platform/error.h"

namespace quillet {

MapDocument::MapDocument(QObject *parent) : QObject(parent) {}

void MapDocument::addEntry(const AreaEntry &entry)
{
    m_undo.push(new EntryPresenceCommand(*this, EntryPresenceCommand::Direction::Insert,
                                         count(), entry));
}

void MapDocument::deleteEntry(int index)
{
    if (!holds(index))
        return;
    m_undo.push(new EntryPresenceCommand(*this, EntryPresenceCommand::Direction::Remove, index,
                                         at(index)));
}

void MapDocument::takeBackEntry(int index, const QString &fieldBefore,
                                std::function<void(const QString &)> setField)
{
    if (!holds(index))
        throw Error(QStringLiteral("List index out of bounds"));
    const AreaEntry &entry = at(index);
    m_undo.push(new EntryPresenceCommand(*this, EntryPresenceCommand::Direction::Remove, index,
                                         entry,
                                         {fieldBefore, entry.coordinates, std::move(setField)}));
}

void MapDocument::moveEntry(int index, const AreaRect &rect, Gesture gesture)
{
    if (at(index).rect == rect)
        return;
    m_undo.push(new MoveEntryCommand(*this, index, rect, gesture));
}

void MapDocument::setColor(ColorRole role, ColorValue value)
{
    if (m_colors.of(role) == value)
        return;
    m_undo.push(new SetColorCommand(*this, role, value));
}

void MapDocument::replaceAll(const QList<AreaEntry> &entries, const PageColors &colors)
{
    m_undo.push(new ReplaceMapCommand(*this, entries, colors));
}

void MapDocument::chooseRole(ColorRole role)
{
    if (m_colors.chosen == role)
        return;
    m_colors.chosen = role;
    emit colorsChanged();
}

void MapDocument::insert(int index, const AreaEntry &entry)
{
    m_entries.insert(index, entry);
    emit entryInserted(index);
}

void MapDocument::remove(int index)
{
    m_entries.removeAt(index);
    emit entryRemoved(index);
}

void MapDocument::replace(int index, const AreaEntry &entry)
{
    m_entries[index] = entry;
    emit entryChanged(index);
}

void MapDocument::reset(const QList<AreaEntry> &entries)
{
    m_entries = entries;
    emit entriesReset();
}

void MapDocument::assignColors(const PageColors &colors)
{
    if (m_colors == colors)
        return;
    m_colors = colors;
    emit colorsChanged();
}

} // namespace quillet
