#pragma once

#include "mapdocument.h"

#include <QUndoCommand>

// The undo steps of the map, one class per kind of change. Only MapDocument makes them.

namespace quillet {

class MapCommand : public QUndoCommand {
protected:
    explicit MapCommand(MapDocument &document) : m_document(document) {}

    void insert(int index, const AreaEntry &entry) { m_document.insert(index, entry); }
    void remove(int index) { m_document.remove(index); }
    void replace(int index, const AreaEntry &entry) { m_document.replace(index, entry); }
    void reset(const QList<AreaEntry> &entries) { m_document.reset(entries); }
    void assignColors(const PageColors &colors) { m_document.assignColors(colors); }
    const MapDocument &document() const { return m_document; }

private:
    MapDocument &m_document;
};

// An entry put in at index (Add), or taken out of it (Delete, Edit), with the coordinates
// field shown what belongs to each side.
class EntryPresenceCommand : public MapCommand {
public:
    enum class Direction { Insert, Remove };
    struct Field {
        QString whenIn;  // field text while the entry is in the map
        QString whenOut; // and while it is out
        std::function<void(const QString &)> set;
    };

    EntryPresenceCommand(MapDocument &document, Direction direction, int index,
                         AreaEntry entry, Field field = {});

    void redo() override;
    void undo() override;

private:
    void put(bool in);

    Direction m_direction;
    int m_index;
    AreaEntry m_entry;
    Field m_field;
};

// An entry moved or resized; nudges of one entry in a row merge into one step.
class MoveEntryCommand : public MapCommand {
public:
    MoveEntryCommand(MapDocument &document, int index, const AreaRect &rect,
                     MapDocument::Gesture gesture);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    int m_index;
    AreaEntry m_before;
    AreaEntry m_after;
    MapDocument::Gesture m_gesture;
};

// One role's colour changed.
class SetColorCommand : public MapCommand {
public:
    SetColorCommand(MapDocument &document, ColorRole role, ColorValue value);

    void redo() override;
    void undo() override;

private:
    void apply(ColorValue value);

    ColorRole m_role;
    ColorValue m_before;
    ColorValue m_after;
};

// The whole map replaced; the chosen role stays what it is at each turn.
class ReplaceMapCommand : public MapCommand {
public:
    ReplaceMapCommand(MapDocument &document, QList<AreaEntry> entries, const PageColors &colors);

    void redo() override;
    void undo() override;

private:
    void apply(const QList<AreaEntry> &entries, const PageColors &colors);

    QList<AreaEntry> m_beforeEntries;
    PageColors m_beforeColors;
    QList<AreaEntry> m_afterEntries;
    PageColors m_afterColors;
};

} // namespace quillet
