#pragma once

#include "areaentry.h"
#include "areaorder.h"
#include "pagecolors.h"
#include "pagesettings.h"

#include <QList>
#include <QObject>
#include <QUndoStack>

namespace quillet {

class MapCommand;

// The map the user builds and everything of the page it is written into: the ordered area
// entries, the page colours and the page's settings. Every view (the main window's
// controls, the entry list, the picture window) follows its signals and every reader
// (Generate) reads it; nothing else keeps a copy. Each edit below is one step on the undo
// stack, named by its text, whose clean state means "in the page that Generate wrote last".
class MapDocument : public QObject {
    Q_OBJECT
public:
    // A new map, with no entries, the page's colours as at start and these settings.
    explicit MapDocument(const PageSettings &settings = {}, QObject *parent = nullptr);

    int count() const { return int(m_entries.size()); }
    const AreaEntry &at(int index) const { return m_entries.at(index); }
    const QList<AreaEntry> &entries() const { return m_entries; }
    const PageColors &colors() const { return m_colors; }
    const PageSettings &settings() const { return m_settings; }

    QUndoStack &undoStack() { return m_undo; }

    bool holds(int index) const { return index >= 0 && index < count(); }

    // Edits, each one undo step.
    void addEntry(const AreaEntry &entry);
    // An index outside the map (no entry selected) changes nothing.
    void deleteEntry(int index);
    // Moves or resizes an entry. Nudges of the same entries in a row merge into one step; a
    // drag is one step of its own.
    enum class Gesture { Drag, Nudge };
    void moveEntry(int index, const AreaGeometry &geometry, Gesture gesture);
    // The entry at index replaced by one with other answers or another place: one step
    // named after the area, which keeps its place in the list.
    void changeEntry(int index, const AreaEntry &entry);
    // Several entries at once, each one step: put in from index on, in order ("Paste",
    // "Duplicate"), taken out (rows sorted: "Delete", "Cut"), moved to other places, or moved
    // in the list (see reorderedRows).
    void insertEntries(int index, const QList<AreaEntry> &entries, const QString &verb);
    void deleteEntries(const QList<int> &rows, const QString &verb);
    void moveEntries(const QList<int> &rows, const QList<AreaGeometry> &geometries,
                     Gesture gesture);
    void reorderEntries(const QList<int> &rows, AreaOrder order);
    // Entries given other places together as one step named text, as arranging them does;
    // nothing when none of them changes.
    void placeEntries(const QList<int> &rows, const QList<AreaGeometry> &geometries,
                      const QString &text);
    void setColor(ColorRole role, ColorValue value);
    void setToggle(PageToggle toggle, bool down);
    void setMapName(const QString &name);
    void setOutputFileName(const QString &name);
    // The picture the page shows, by its full path, or none (empty). Picks in a row merge
    // into one step; a picture chosen so is written by its path, not a page's source.
    void choosePicture(const QString &path);
    void setPageKind(PageKind kind, bool scaleWithPicture);
    // Whether Generate writes the map into the page it was loaded from.
    void setKeepLoadedPage(bool keep);
    // The whole map and its page at once, as a page read from fileName gives it.
    void load(const QList<AreaEntry> &entries, const PageColors &colors,
              const PageSettings &settings, const QString &fileName);

signals:
    // A run of count entries put in from first on, or taken out from first on, at once.
    void entriesInserted(int first, int count);
    void entriesRemoved(int first, int count);
    void entryChanged(int index);
    void entriesReset();
    void colorsChanged();
    void settingsChanged();

private:
    friend class MapCommand;

    void changeSettings(const PageSettings &settings, const QString &text);

    void insert(int index, const QList<AreaEntry> &entries);
    void remove(int index, int count);
    void replace(int index, const AreaEntry &entry);
    void reset(const QList<AreaEntry> &entries);
    void assignColors(const PageColors &colors);
    void assignSettings(const PageSettings &settings);

    QList<AreaEntry> m_entries;
    PageColors m_colors;
    PageSettings m_settings;
    QUndoStack m_undo;
};

} // namespace quillet
