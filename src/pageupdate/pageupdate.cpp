/*
 * Writes the edited map back into the loaded page by collecting splices, which are byte ranges of
 * the page with their replacements, and applying them in one pass. AreaWriter walks the old and
 * new areas side by side and adds the splices for the areas; the map's name, the picture and the
 * body colours add theirs after it. Offsets refer to the page as loaded throughout, so the steps
 * can look up tags without regard to what the others changed. Sorting by offset at the end puts
 * the splices in page order, and the bytes between them are copied unchanged.
 */
#include "pageupdate.h"

#include "areachanges.h"
#include "tagedit.h"

#include "page/colornames.h"
#include "platform/htmlescape.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace quillet {

namespace {

// Replaces the bytes from begin up to, but not including, end. Equal offsets insert, and empty
// bytes delete.
struct Splice {
    qsizetype begin;
    qsizetype end;
    QByteArray bytes;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

QByteArray tagBytes(const LoadedPage &page, const ByteSpan &span)
{
    return page.bytes.sliced(span.begin, span.end - span.begin);
}

// A lookup key made of the coordinates and the reference only. Different entries can share it, so
// a match still has to be compared in full.
QString entryKey(const AreaEntry &entry)
{
    return entry.geometry.coordinatesText() + u'\x1f' + entry.answers.reference.value_or(QString());
}

// The areas of the map, old against new, as a walk through both that keeps every area in
// order where it can.
class AreaWriter {
public:
    AreaWriter(const LoadedPage &page, QList<Splice> &splices) : m_page(page), m_splices(splices)
    {
        const QList<LoadedArea> &areas = page.areas;
        m_starts.reserve(areas.size());
        for (qsizetype i = 0; i < areas.size(); ++i) {
            // The blanks before an area reach back no further than the tag before it, so the
            // ranges of neighbouring areas cannot overlap.
            const qsizetype floor = i > 0 ? areas[i - 1].tag.end : page.mapTag.end;
            qsizetype start = areas[i].tag.begin;
            while (start > floor && isBlank(page.bytes[start - 1]))
                --start;
            m_starts << start;
        }
        if (!areas.isEmpty()) {
            const LoadedArea &first = areas.first();
            m_style = styleOfTag(tagBytes(page, first.tag));
            m_lead = page.bytes.sliced(m_starts.first(), first.tag.begin - m_starts.first());
            // Until the walk has passed an area, new ones go in front of the first area's blanks.
            // They bring their own copy of those blanks, so the first area keeps its indentation.
            m_insertAt = m_starts.first();
        } else {
            // With no area to imitate, the MAP tag gives the style, and a new area starts on a
            // line of its own right after it.
            m_style = styleOfTag(tagBytes(page, page.mapTag));
            m_lead = page.lineEnd;
            m_insertAt = page.mapTag.end;
        }
    }

    // Looks one entry ahead on either side to tell a deletion or an insertion from a change. Old A
    // B C against new A C keeps A, removes B because C follows it, and keeps C. Old A against new
    // X matches neither way, so A's tag is edited into X. Swapping A B to B A removes A, keeps B
    // and inserts A again with its old bytes.
    void write(const QList<AreaEntry> &entries, const QByteArray &encoding)
    {
        const QList<LoadedArea> &old = m_page.areas;
        qsizetype i = 0;
        qsizetype j = 0;
        while (j < entries.size()) {
            if (i >= old.size()) {
                insert(entries[j++], encoding);
            } else if (old[i].entry == entries[j]) {
                keep(i++);
                ++j;
            } else if (i + 1 < old.size() && old[i + 1].entry == entries[j]) {
                remove(i++);
            } else if (j + 1 < entries.size() && old[i].entry == entries[j + 1]) {
                insert(entries[j++], encoding);
            } else {
                change(i++, entries[j++], encoding);
            }
        }
        while (i < old.size())
            remove(i++);
    }

private:
    // An area that stays needs no splice; only the place for insertions moves past it.
    void keep(qsizetype i) { m_insertAt = m_page.areas[i].tag.end; }

    void remove(qsizetype i)
    {
        const LoadedArea &area = m_page.areas[i];
        m_splices << Splice{m_starts[i], area.tag.end, {}};
        // The index is enough to get the bytes back later, because the loaded page itself is not
        // altered.
        m_removed.insert(entryKey(area.entry), i);
        m_insertAt = area.tag.end;
    }

    void change(qsizetype i, const AreaEntry &entry, const QByteArray &encoding)
    {
        const LoadedArea &area = m_page.areas[i];
        const QByteArray tag = tagBytes(m_page, area.tag);
        // The range leaves out the blanks before the tag, so a changed area stays where it is on
        // its line.
        m_splices << Splice{area.tag.begin, area.tag.end,
                            editedTag(tag, areaChanges(area.entry, entry, tag), encoding)};
        m_insertAt = area.tag.end;
    }

    // An entry that was an area the walk passed over keeps that area's bytes.
    void insert(const AreaEntry &entry, const QByteArray &encoding)
    {
        QByteArray tag;
        for (auto found = m_removed.find(entryKey(entry)); found != m_removed.end()
                                                            && found.key() == entryKey(entry);
             ++found) {
            if (m_page.areas[*found].entry == entry) {
                tag = tagBytes(m_page, m_page.areas[*found].tag);
                // A removed area serves one entry. A second equal entry finds it gone and is
                // written as a new tag.
                m_removed.erase(found);
                break;
            }
        }
        if (tag.isEmpty())
            tag = newTag("area", m_style, areaChanges(std::nullopt, entry, {}), encoding);
        // The insertion point stays put, so several new areas in a row share one offset and rely
        // on the stable sort in updatedPage for their order.
        m_splices << Splice{m_insertAt, m_insertAt, m_lead + tag};
    }

    const LoadedPage &m_page;
    QList<Splice> &m_splices;
    QList<qsizetype> m_starts; // of each area with the blanks before it
    // A multi-hash, since several removed areas may have the same key.
    QMultiHash<QString, qsizetype> m_removed;
    TagStyle m_style;
    QByteArray m_lead;
    qsizetype m_insertAt = 0;
};

void renameMap(const LoadedPage &page, const QString &name, QList<Splice> &splices)
{
    const QByteArray tag = tagBytes(page, page.mapTag);
    QList<AttributeChange> changes{{"name", name}};
    // An ID with a value of its own is left alone, as something other than the map may refer to
    // it.
    if (const auto id = writtenValue(tag, "id"); id && *id == page.mapName.toUtf8())
        changes << AttributeChange{"id", name};
    splices << Splice{page.mapTag.begin, page.mapTag.end, editedTag(tag, changes, page.encoding)};
    for (const ByteSpan &span : page.usemapTags) {
        // Two splices over the same tag would write it twice, so pictureChanges adds the USEMAP
        // for this one.
        if (span == page.picture)
            continue; // the picture's tag is edited as a whole below
        splices << Splice{span.begin, span.end,
                          editedTag(tagBytes(page, span), {{"usemap", u'#' + name}}, page.encoding)};
    }
}

QList<AttributeChange> pictureChanges(const LoadedPage &page, const PageInput &input)
{
    QList<AttributeChange> changes;
    if (input.pictureSource.isEmpty() && !input.picturePath.isEmpty()) {
        const QString output = QDir(input.outputFolder).absoluteFilePath(input.outputFileName);
        // The file name may hold folders, so the base is the folder of the finished path. With
        // folder /site, file pages/a.html and picture /site/img/b.png, the base is /site/pages and
        // the result ../img/b.png.
        const QString relative = QDir(QFileInfo(output).absolutePath())
                                     .relativeFilePath(QDir::fromNativeSeparators(input.picturePath));
        changes << AttributeChange{"src", encodeFilePath(relative)};
    }
    if (input.mapName != page.mapName && page.usemapTags.contains(page.picture))
        changes << AttributeChange{"usemap", u'#' + input.mapName};
    return changes;
}

// The colours the user changed, as attributes of the BODY.
QList<AttributeChange> colorChanges(const PageColors &before, const PageColors &after)
{
    static constexpr std::pair<ColorRole, const char *> kAttributes[] = {
        {ColorRole::Background, "bgcolor"}, {ColorRole::Text, "text"}, {ColorRole::Link, "link"},
        {ColorRole::VisitedLink, "vlink"}, {ColorRole::ActiveLink, "alink"}};
    QList<AttributeChange> changes;
    for (const auto &[role, name] : kAttributes) {
        if (before.of(role) != after.of(role))
            changes << AttributeChange{name, GetColor(after.of(role))};
    }
    return changes;
}

} // namespace

QByteArray updatedPage(const LoadedPage &page, const PageInput &input)
{
    QList<Splice> splices;
    splices.reserve(16);
    AreaWriter(page, splices).write(input.entries, page.encoding);
    if (input.mapName != page.mapName)
        renameMap(page, input.mapName, splices);
    if (!page.picture.isEmpty()) {
        if (const QList<AttributeChange> changes = pictureChanges(page, input); !changes.isEmpty())
            splices << Splice{page.picture.begin, page.picture.end,
                              editedTag(tagBytes(page, page.picture), changes, page.encoding)};
    }
    if (!page.body.isEmpty()) {
        if (const QList<AttributeChange> changes = colorChanges(page.colors, input.colors);
            !changes.isEmpty())
            splices << Splice{page.body.begin, page.body.end,
                              editedTag(tagBytes(page, page.body), changes, page.encoding)};
    }
    // Must be stable: insertions at the same offset come out in the order they were added, which
    // is the order of the entries.
    std::stable_sort(splices.begin(), splices.end(),
                     [](const Splice &a, const Splice &b) { return a.begin < b.begin; });
    QByteArray bytes;
    bytes.reserve(page.bytes.size() + 256);
    qsizetype at = 0;
    // An insertion where a removal begins comes out the same before or after it.
    for (const Splice &splice : std::as_const(splices)) {
        if (splice.begin > at)
            bytes += QByteArrayView(page.bytes).sliced(at, splice.begin - at);
        bytes += splice.bytes;
        // The position never goes back. An insertion that begins inside a range already replaced
        // would otherwise bring the removed bytes back.
        at = std::max(at, splice.end);
    }
    bytes += QByteArrayView(page.bytes).sliced(at);
    return bytes;
}

} // namespace quillet
