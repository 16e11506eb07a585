#pragma once

#include "areaentry.h"
#include "pagecolors.h"

#include <QList>
#include <QObject>
#include <QUndoStack>

#include <functional>

namespace quillet {

class MapCommand;

// The map the user builds: its ordered area entries and the page colours. Every view
// (the entry list, the picture window) follows its signals and every reader (Generate)
// reads it; nothing else keeps a copy. Each edit below is one step on the undo stack, whose
// clean state means "in the page that Generate wrote last".
class MapDocument : public QObject {
    Q_OBJECT
public:
    explicit MapDocument(QObject *parent = nullptr);

    int count() const { return int(m_entries.size()); }
    const AreaEntry &at(int index) const { return m_entries.at(index); }
    const QList<AreaEntry> &entries() const { return m_entries; }
    const PageColors &colors() const { return m_colors; }

    QUndoStack &undoStack() { return m_undo; }

    bool holds(int index) const { return index >= 0 && index < count(); }

    // Edits, each one undo step.
    void addEntry(const AreaEntry &entry);
    // An index outside the map (no entry selected) changes nothing.
    void deleteEntry(int index);
    // Takes the entry out of the map so that its rectangle can be added again; setField
    // shows the entry's coordinates in the coordinates field on doing, and what the field
    // held before on undoing. An index outside the map fails with Error "List index out of
    // bounds", as reading a list outside its lines does.
    void takeBackEntry(int index, const QString &fieldBefore,
                       std::function<void(const QString &)> setField);
    // Moves or resizes an entry, which is composed again from its own answers. Nudges of
    // one entry in a row merge into one step; a drag is one step of its own.
    enum class Gesture { Drag, Nudge };
    void moveEntry(int index, const AreaRect &rect, Gesture gesture);
    void setColor(ColorRole role, ColorValue value);
    // The whole map at once, as a page read back gives it.
    void replaceAll(const QList<AreaEntry> &entries, const PageColors &colors);

    // Which role the next pick sets: a setting, not part of the undo history.
    void chooseRole(ColorRole role);

signals:
    void entryInserted(int index);
    void entryRemoved(int index);
    void entryChanged(int index);
    void entriesReset();
    void colorsChanged();

private:
    friend class MapCommand;

    void insert(int index, const AreaEntry &entry);
    void remove(int index);
    void replace(int index, const AreaEntry &entry);
    void reset(const QList<AreaEntry> &entries);
    void assignColors(const PageColors &colors);

    QList<AreaEntry> m_entries;
    PageColors m_colors;
    QUndoStack m_undo;
};

} // namespace quillet
