#include "mapareas.h"

#include "attributevalues.h"
#include "statustext.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

struct TextLink {
    QString text;
    std::optional<QString> href;
    std::optional<QString> target;
};

void setStatusText(ReadArea &area, const HtmlElement &element)
{
    if (const auto script = element.attribute(u"onmouseover")) {
        if (auto text = statusTextOfMouseOver(*script)) {
            area.statusText = std::move(text);
            area.statusFromScript = true;
            return;
        }
    }
    area.statusText = element.attribute(u"title");
    if (!area.statusText || area.statusText->isEmpty()) {
        if (auto alt = element.attribute(u"alt"))
            area.statusText = std::move(alt);
    }
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Whether c may stand between the links of a row: blanks, and the dashes, bars and
// brackets that the program and other tools set around them.
bool isRowPunctuation(char c)
{
    return isBlank(c) || c == '-' || c == '|' || c == '[' || c == ']';
}

// Whether the anchor that begins at anchor stands where a row puts one: after the
// paragraph's start at rowStart, or, for rowStart -1, after the "</A>" of the link before
// it, with nothing but blanks, dashes, bars and brackets between.
bool joinedToRow(const HtmlTree &tree, qsizetype rowStart, qsizetype anchor)
{
    const QByteArrayView source(tree.source);
    qsizetype at = std::min(anchor, source.size());
    const qsizetype least = std::max<qsizetype>(rowStart, 0);
    while (at > least && isRowPunctuation(source[at - 1]))
        --at;
    if (rowStart >= 0)
        return at <= rowStart;
    return at >= 4 && source.sliced(at - 4, 4).compare("</a>", Qt::CaseInsensitive) == 0;
}

// A row of text links after the map: its anchors, and whether its paragraph is empty, as
// the program writes it when no area links anywhere.
struct LinkRow {
    QList<const HtmlElement *> anchors;
    bool empty = false;
};

// The row the program writes after the map on the classic page: "<br><p>", then one
// anchor per area, "<A HREF=...>[text]</A>", each after the first on a line of its own
// behind " - "; other tools put the brackets around the anchors and blanks or "|" between
// them. The row is the run of anchors so joined: the first right after the paragraph's
// start, each other right after the "</A>" before it. Block markup in a link text may end
// the paragraph early, so they are looked for in the paragraph and what follows it.
std::optional<LinkRow> textLinkRow(const HtmlTree &tree, qsizetype map)
{
    const qsizetype br = tree.elements[map].subtreeEnd;
    if (br + 1 >= tree.elements.size() || tree.elements[br].tag != u"br"_s
        || tree.elements[br + 1].tag != u"p"_s || !tree.elements[br + 1].fromSource)
        return std::nullopt;
    const HtmlElement &paragraph = tree.elements[br + 1];
    const qsizetype end = paragraph.parent >= 0 ? tree.elements[paragraph.parent].subtreeEnd
                                                : tree.elements.size();
    LinkRow row;
    row.empty = paragraph.subtreeEnd == br + 2 && paragraph.text.trimmed().isEmpty();
    for (qsizetype i = br + 2; i < end; ++i) {
        const HtmlElement &element = tree.elements[i];
        if (element.tag != u"a"_s || !element.fromSource)
            continue;
        if (!joinedToRow(tree, row.anchors.isEmpty() ? paragraph.contentBegin : -1,
                         element.sourceBegin))
            break;
        row.anchors << &element;
    }
    return row;
}

// The HTML5 page's list of links, a NAV right after the map: the anchors inside it.
std::optional<QList<const HtmlElement *>> textLinkList(const HtmlTree &tree, qsizetype map)
{
    const qsizetype nav = tree.elements[map].subtreeEnd;
    if (nav >= tree.elements.size() || tree.elements[nav].tag != u"nav"_s)
        return std::nullopt;
    QList<const HtmlElement *> list;
    for (qsizetype i = nav + 1; i < tree.elements[nav].subtreeEnd; ++i) {
        if (tree.elements[i].tag == u"a"_s && tree.elements[i].fromSource)
            list << &tree.elements[i];
    }
    return list;
}

// The classic row puts the text into the page as typed, so it is taken from the source as
// it stands; the list escapes it, so it is taken as shown.
TextLink textLinkOf(const HtmlTree &tree, const HtmlElement &anchor, bool list)
{
    QString text = list ? anchor.text : tree.rawContent(anchor);
    if (!list && text.size() >= 2 && text.startsWith(u'[') && text.endsWith(u']'))
        text = text.sliced(1, text.size() - 2);
    return {std::move(text), anchor.attribute(u"href"), anchor.attribute(u"target")};
}

// The links after the map, each handed to the first area that asks for its reference.
class TextLinks {
public:
    explicit TextLinks(const QList<const HtmlElement *> &anchors, const HtmlTree &tree, bool list)
    {
        for (const HtmlElement *anchor : anchors) {
            TextLink link = textLinkOf(tree, *anchor, list);
            if (link.href)
                m_byReference[*link.href].append(std::move(link));
        }
    }

    // The first link not yet taken with this reference; none for an area that links
    // nowhere.
    std::optional<TextLink> take(const std::optional<QString> &reference)
    {
        if (!reference)
            return std::nullopt;
        const auto found = m_byReference.find(*reference);
        if (found == m_byReference.end() || found->isEmpty())
            return std::nullopt;
        m_anyTaken = true;
        return found->takeFirst();
    }

    // Whether some area took a link.
    bool anyTaken() const { return m_anyTaken; }

    // The row is an empty paragraph, as the program writes it when no area links.
    bool emptyRow = false;

private:
    QHash<QString, QList<TextLink>> m_byReference;
    bool m_anyTaken = false;
};

std::optional<TextLinks> textLinksAfter(const HtmlTree &tree, qsizetype map)
{
    if (const auto row = textLinkRow(tree, map)) {
        TextLinks links(row->anchors, tree, false);
        links.emptyRow = row->empty;
        return links;
    }
    if (const auto list = textLinkList(tree, map))
        return TextLinks(*list, tree, true);
    return std::nullopt;
}

} // namespace

MapAreas readMapAreas(const HtmlTree &tree, qsizetype map)
{
    MapAreas result;
    std::optional<TextLinks> links = textLinksAfter(tree, map);

    for (qsizetype i = map + 1; i < tree.elements[map].subtreeEnd; ++i) {
        const HtmlElement &element = tree.elements[i];
        if (element.tag != u"area"_s)
            continue;
        ReadArea area;
        area.shape = parseShape(element.attribute(u"shape"));
        area.coordinates = element.attribute(u"coords").value_or(QString());
        area.numbers = parseNumberList(area.coordinates);
        area.href = element.attribute(u"href");
        area.target = element.attribute(u"target");
        setStatusText(area, element);
        if (auto link = links ? links->take(area.href) : std::nullopt) {
            area.linkText = std::move(link->text);
            area.linkTarget = std::move(link->target);
        }
        result.areas.append(std::move(area));
        result.sources.append({element.fromSource ? SourceSpan{element.sourceBegin, element.contentBegin}
                                                  : SourceSpan{},
                               element.attribute(u"alt"), element.attribute(u"title")});
    }
    // A paragraph of ordinary links, or of none, after the map is no row: a row holds links
    // that belong to the areas, or nothing at all.
    result.hasTextLinkRow = links && (links->anyTaken() || links->emptyRow);
    return result;
}

} // namespace quillet
