#pragma once

#include "mapdocument.h"

#include <QUndoCommand>

// The undo steps of the map, one class per kind of change. Only MapDocument makes them;
// each is given the text that names it in the Undo and Redo items.

namespace quillet {

class MapCommand : public QUndoCommand {
protected:
    MapCommand(MapDocument &document, const QString &text) : m_document(document)
    {
        setText(text);
    }

    void insert(int index, const QList<AreaEntry> &entries) { m_document.insert(index, entries); }
    void remove(int index, int count) { m_document.remove(index, count); }
    void replace(int index, const AreaEntry &entry) { m_document.replace(index, entry); }
    void reset(const QList<AreaEntry> &entries) { m_document.reset(entries); }
    void assignColors(const PageColors &colors) { m_document.assignColors(colors); }
    void assignSettings(const PageSettings &settings) { m_document.assignSettings(settings); }
    const MapDocument &document() const { return m_document; }

private:
    MapDocument &m_document;
};

// A run of entries put in from index on (Add, Paste, Duplicate), or taken out from there
// (Delete, Cut), at once.
class EntryPresenceCommand : public MapCommand {
public:
    enum class Direction { Insert, Remove };

    EntryPresenceCommand(MapDocument &document, const QString &text, Direction direction,
                         int index, QList<AreaEntry> entries);

    void redo() override;
    void undo() override;

private:
    void put(bool in);

    Direction m_direction;
    int m_index;
    QList<AreaEntry> m_entries;
};

// Entries moved or resized, one or several together; nudges of the same entries in a row
// merge into one step.
class MoveEntryCommand : public MapCommand {
public:
    MoveEntryCommand(MapDocument &document, const QString &text, QList<int> rows,
                     const QList<AreaGeometry> &geometries, MapDocument::Gesture gesture);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    void put(const QList<AreaEntry> &entries);

    QList<int> m_rows;
    QList<AreaEntry> m_before;
    QList<AreaEntry> m_after;
    MapDocument::Gesture m_gesture;
};

// An entry given other answers or another place, where it stands in the list.
class ChangeEntryCommand : public MapCommand {
public:
    ChangeEntryCommand(MapDocument &document, const QString &text, int index, AreaEntry entry);

    void redo() override;
    void undo() override;

private:
    int m_index;
    AreaEntry m_before;
    AreaEntry m_after;
};

// Entries moved in the list: the rows, in their own order, to the places given.
class ReorderCommand : public MapCommand {
public:
    ReorderCommand(MapDocument &document, const QString &text, QList<int> rows,
                   QList<int> places);

    void redo() override;
    void undo() override;

private:
    void shift(const QList<int> &from, const QList<int> &to);

    QList<int> m_rows;
    QList<int> m_places;
};

// One role's colour changed.
class SetColorCommand : public MapCommand {
public:
    SetColorCommand(MapDocument &document, const QString &text, ColorRole role,
                    ColorValue value);

    void redo() override;
    void undo() override;

private:
    void apply(ColorValue value);

    ColorRole m_role;
    ColorValue m_before;
    ColorValue m_after;
};

// The page's settings changed: a toggle, a name or the kind of page.
class SetSettingsCommand : public MapCommand {
public:
    SetSettingsCommand(MapDocument &document, const QString &text, PageSettings settings);

    void redo() override;
    void undo() override;

protected:
    PageSettings m_before;
    PageSettings m_after;
};

// Another picture chosen; the picks that follow it merge into it, and picks that come back
// to the picture of before leave no step.
class ChoosePictureCommand : public SetSettingsCommand {
public:
    using SetSettingsCommand::SetSettingsCommand;

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
};

// "Picture town.png", or "No picture".
QString pictureStep(const QString &path);

// The whole map and its page replaced.
class LoadCommand : public MapCommand {
public:
    struct Page {
        QList<AreaEntry> entries;
        PageColors colors;
        PageSettings settings;
    };

    LoadCommand(MapDocument &document, const QString &text, Page page);

    void redo() override;
    void undo() override;

private:
    void apply(const Page &page);

    Page m_before;
    Page m_after;
};

} // namespace quillet
