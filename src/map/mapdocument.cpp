/*
 * Turns edits into commands on the undo stack and carries out the changes those commands ask for.
 * A public edit works out the new value and the step's text, and pushes a command; the push runs
 * redo, which comes back through MapCommand to the private mutators at the end. There the entries,
 * colours and settings are changed and the signals sent, for a first edit, an undo and a redo
 * alike. A new kind of edit must take the same path, or the rows and former values held by
 * commands on the stack would no longer fit the document.
 */
#include "mapdocument.h"

#include "mapcommands.h"

#include "platform/colorname.h"
#include "platform/paths.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// Indexes count from 0 but the text counts from 1: "Add" with index 3 reads "Add area 4".
QString areaStep(const QString &verb, int index)
{
    return u"%1 area %2"_s.arg(verb).arg(index + 1);
}

// "Paste area 4" for one, "Paste 3 areas" for several.
QString areasStep(const QString &verb, int first, int count)
{
    return count == 1 ? areaStep(verb, first) : u"%1 %2 areas"_s.arg(verb).arg(count);
}

// The leading space lets the result be appended straight to a label.
QString onOff(bool on)
{
    return on ? u" on"_s : u" off"_s;
}

// "Visited link colour Navy": the role, and the colour by its name.
QString colorStep(ColorRole role, ColorValue value)
{
    // Indexed by the role's number, so the texts must stand in the order of ColorRole, and a new
    // role needs one here.
    static const char16_t *const roles[] = {u"Text", u"Link", u"Visited link", u"Active link",
                                            u"Background"};
    return QString::fromUtf16(roles[int(role)]) + u" colour "_s + colorName(value);
}

} // namespace

QString pictureStep(const QString &path)
{
    return path.isEmpty() ? u"No picture"_s : u"Picture "_s + fileNameOfPath(path);
}

MapDocument::MapDocument(const PageSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
}

void MapDocument::addEntry(const AreaEntry &entry)
{
    // count() is read before the push changes it: with three entries the new one goes in at 3, the
    // end of the list.
    m_undo.push(new EntryPresenceCommand(*this, areaStep(u"Add"_s, count()),
                                         EntryPresenceCommand::Direction::Insert, count(),
                                         {entry}));
}

void MapDocument::deleteEntry(int index)
{
    if (!holds(index))
        return;
    // The copy of the entry made here is what undo puts back.
    m_undo.push(new EntryPresenceCommand(*this, areaStep(u"Delete"_s, index),
                                         EntryPresenceCommand::Direction::Remove, index,
                                         {at(index)}));
}

void MapDocument::moveEntry(int index, const AreaGeometry &geometry, Gesture gesture)
{
    // index must be one the map holds, as at() has no fallback for others. An unchanged geometry
    // leaves no step.
    if (at(index).geometry == geometry)
        return;
    m_undo.push(new MoveEntryCommand(*this, areaStep(u"Move"_s, index), {index}, {geometry},
                                     gesture));
}

void MapDocument::changeEntry(int index, const AreaEntry &entry)
{
    if (at(index) == entry)
        return;
    m_undo.push(new ChangeEntryCommand(*this, areaStep(u"Change"_s, index), index, entry));
}

void MapDocument::insertEntries(int index, const QList<AreaEntry> &entries, const QString &verb)
{
    if (entries.isEmpty())
        return;
    m_undo.push(new EntryPresenceCommand(*this, areasStep(verb, index, int(entries.size())),
                                         EntryPresenceCommand::Direction::Insert, index,
                                         entries));
}

void MapDocument::deleteEntries(const QList<int> &rows, const QString &verb)
{
    if (rows.isEmpty())
        return;
    // Each run of adjacent rows goes out at once, the last run first, so that the rows
    // before it keep their places.
    const QString text = areasStep(verb, rows.first(), int(rows.size()));
    // The macro joins the removals into one undo step. Undoing it runs them backwards, so the
    // lowest run returns first and each later one finds its place again.
    m_undo.beginMacro(text);
    // end is one past the run being sought, and start moves down while the rows are adjacent. Rows
    // {1, 2, 5} give first the run at 5, then the two entries from 1 on. This relies on rows being
    // sorted ascending.
    for (qsizetype end = rows.size(); end > 0;) {
        qsizetype start = end - 1;
        while (start > 0 && rows.at(start - 1) == rows.at(start) - 1)
            --start;
        const int first = rows.at(start);
        // The push takes the run out at once, so mid copies it just before; the earlier pushes
        // removed only higher rows, and first still points at the right entry.
        m_undo.push(new EntryPresenceCommand(*this, text, EntryPresenceCommand::Direction::Remove,
                                             first, m_entries.mid(first, end - start)));
        end = start;
    }
    m_undo.endMacro();
}

void MapDocument::moveEntries(const QList<int> &rows, const QList<AreaGeometry> &geometries,
                              Gesture gesture)
{
    if (rows.isEmpty())
        return;
    m_undo.push(new MoveEntryCommand(*this, areasStep(u"Move"_s, rows.first(), int(rows.size())),
                                     rows, geometries, gesture));
}

void MapDocument::placeEntries(const QList<int> &rows, const QList<AreaGeometry> &geometries,
                               const QString &text)
{
    for (int i = 0; i < rows.size(); ++i) {
        // One changed geometry is enough to push the step for all the rows. As a Drag it never
        // merges with the step before it.
        if (at(rows.at(i)).geometry != geometries.at(i)) {
            m_undo.push(new MoveEntryCommand(*this, text, rows, geometries, Gesture::Drag));
            return;
        }
    }
}

void MapDocument::reorderEntries(const QList<int> &rows, AreaOrder order)
{
    const QList<int> places = placesOf(reorderedRows(count(), rows, order), rows);
    // Equal lists would put each entry back where it was, so there is no step to record.
    if (places == rows)
        return;
    // Indexed by the order's number, so the texts must follow AreaOrder. The step then reads "Move
    // area 4 up" or "Move 3 areas to the top".
    static const char16_t *const whither[] = {u"up", u"down", u"to the top", u"to the bottom"};
    const QString text =
        areasStep(u"Move"_s, rows.first(), int(rows.size())) + u' ' + QString::fromUtf16(whither[int(order)]);
    m_undo.push(new ReorderCommand(*this, text, rows, places));
}

void MapDocument::setColor(ColorRole role, ColorValue value)
{
    if (m_colors.of(role) == value)
        return;
    m_undo.push(new SetColorCommand(*this, colorStep(role, value), role, value));
}

void MapDocument::setToggle(PageToggle toggle, bool down)
{
    PageSettings settings = m_settings;
    // toggleMember yields a pointer to the member for this toggle, so the copy's field is set
    // without a case for each one.
    settings.*toggleMember(toggle) = down;
    changeSettings(settings, toggleHint(toggle) + onOff(down));
}

void MapDocument::setMapName(const QString &name)
{
    PageSettings settings = m_settings;
    settings.mapName = name;
    changeSettings(settings, u"Map name "_s + name);
}

void MapDocument::setOutputFileName(const QString &name)
{
    PageSettings settings = m_settings;
    settings.outputFileName = name;
    changeSettings(settings, u"Save as "_s + name);
}

void MapDocument::choosePicture(const QString &path)
{
    if (path == m_settings.picturePath)
        return;
    PageSettings settings = m_settings;
    settings.picturePath = path;
    // The former source belongs to the former picture. Choosing the same path again has returned
    // above and keeps it.
    settings.pictureSource.clear();
    m_undo.push(new ChoosePictureCommand(*this, pictureStep(path), settings));
}

void MapDocument::setPageKind(PageKind kind, bool scaleWithPicture)
{
    PageSettings settings = m_settings;
    settings.kind = kind;
    settings.scaleWithPicture = scaleWithPicture;
    // m_settings still holds the old kind here. When the kind and the scaling change together, the
    // step is named after the kind alone.
    changeSettings(settings, kind != m_settings.kind
                                 ? pageKindName(kind)
                                 : u"Scale the map with the picture"_s + onOff(scaleWithPicture));
}

void MapDocument::setKeepLoadedPage(bool keep)
{
    PageSettings settings = m_settings;
    settings.keepLoadedPage = keep;
    changeSettings(settings, u"Keep the loaded page"_s + onOff(keep));
}

void MapDocument::load(const QList<AreaEntry> &entries, const PageColors &colors,
                       const PageSettings &settings, const QString &fileName)
{
    // Pushed without a comparison, so loading a page equal to the present map is still a step.
    m_undo.push(new LoadCommand(*this, u"Load "_s + fileNameOfPath(fileName),
                                {entries, colors, settings}));
}

void MapDocument::changeSettings(const PageSettings &settings, const QString &text)
{
    // The setters that come through here leave the test for an unchanged value to this line.
    // SetSettingsCommand has no id of its own, so each change that passes stays a separate step.
    if (settings == m_settings)
        return;
    m_undo.push(new SetSettingsCommand(*this, text, settings));
}

void MapDocument::insert(int index, const QList<AreaEntry> &entries)
{
    // Room for the whole run is made with default entries and then filled, so one signal covers
    // the run and goes out only when its contents are in place.
    m_entries.insert(index, entries.size(), AreaEntry());
    std::copy(entries.cbegin(), entries.cend(), m_entries.begin() + index);
    emit entriesInserted(index, int(entries.size()));
}

void MapDocument::remove(int index, int count)
{
    m_entries.remove(index, count);
    // By now the entries after the run have moved up, so at(index) in a slot is no longer a
    // removed one.
    emit entriesRemoved(index, count);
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
    // LoadCommand assigns colours and settings whether or not they differ; this test, like the one
    // in assignSettings, spares the views a signal without a change.
    if (m_colors == colors)
        return;
    m_colors = colors;
    emit colorsChanged();
}

void MapDocument::assignSettings(const PageSettings &settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    emit settingsChanged();
}

} // namespace quillet
