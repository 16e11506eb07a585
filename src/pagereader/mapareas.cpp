#include "mapareas.h"

#include "attributevalues.h"
#include "statustext.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

constexpr int kLargestCoordinate = 999;

struct TextLink {
    QString text;
    std::optional<QString> href;
    std::optional<QString> target;
};

// The links after the map: the classic row, whose i-th anchor belongs to the i-th AREA, or
// a list of links, which holds a link for an entry that has no area as well.
struct TextLinks {
    QList<TextLink> links;
    bool list = false;
};

bool isRectangle(const std::optional<QString> &shape)
{
    if (!shape || shape->isEmpty())
        return true;
    return shape->compare(u"rect"_s, Qt::CaseInsensitive) == 0
           || shape->compare(u"rectangle"_s, Qt::CaseInsensitive) == 0;
}

bool inRange(const std::array<int, 4> &rect)
{
    return std::all_of(rect.begin(), rect.end(),
                       [](int value) { return value >= 0 && value <= kLargestCoordinate; });
}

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
    if (!area.statusText)
        area.statusText = element.attribute(u"alt");
}

// The row the program writes after the map on the classic page: "<br><p>", then one
// anchor per area, "<A HREF=...>[text]</A>". The element range that holds its anchors, when
// the page has the row: the paragraph and what follows it in the paragraph's parent, since
// block markup in a link text ends the paragraph early.
std::optional<std::pair<qsizetype, qsizetype>> textLinkRow(const HtmlTree &tree, qsizetype map)
{
    const qsizetype br = tree.elements[map].subtreeEnd;
    if (br + 1 >= tree.elements.size() || tree.elements[br].tag != u"br"_s
        || tree.elements[br + 1].tag != u"p"_s)
        return std::nullopt;
    const qsizetype parent = tree.elements[br + 1].parent;
    return std::pair(br + 2, parent >= 0 ? tree.elements[parent].subtreeEnd : tree.elements.size());
}

// The HTML5 page's list of links, a NAV right after the map: the range of its descendants.
std::optional<std::pair<qsizetype, qsizetype>> textLinkList(const HtmlTree &tree, qsizetype map)
{
    const qsizetype nav = tree.elements[map].subtreeEnd;
    if (nav >= tree.elements.size() || tree.elements[nav].tag != u"nav"_s)
        return std::nullopt;
    return std::pair(nav + 1, tree.elements[nav].subtreeEnd);
}

// The classic row puts the text into the page as typed, so it is taken from the source as
// it stands; the list escapes it, so it is taken as shown.
QList<TextLink> textLinksIn(const HtmlTree &tree, std::pair<qsizetype, qsizetype> range,
                            bool list)
{
    QList<TextLink> links;
    for (qsizetype i = range.first; i < range.second; ++i) {
        const HtmlElement &element = tree.elements[i];
        if (element.tag != u"a"_s || !element.fromSource)
            continue;
        QString text = list ? element.text : tree.rawContent(element);
        if (!list && text.size() >= 2 && text.startsWith(u'[') && text.endsWith(u']'))
            text = text.sliced(1, text.size() - 2);
        links.append({std::move(text), element.attribute(u"href"), element.attribute(u"target")});
    }
    return links;
}

std::optional<TextLinks> textLinksAfter(const HtmlTree &tree, qsizetype map)
{
    if (const auto row = textLinkRow(tree, map))
        return TextLinks{textLinksIn(tree, *row, false), false};
    if (const auto list = textLinkList(tree, map))
        return TextLinks{textLinksIn(tree, *list, true), true};
    return std::nullopt;
}

// The link of the area: in the row, the one in the area's place; in a list, the next one
// with the area's reference and target.
const TextLink *linkOf(const ReadArea &area, qsizetype number, const TextLinks &links,
                       qsizetype &nextInList)
{
    if (!links.list)
        return number < links.links.size() ? &links.links[number] : nullptr;
    for (qsizetype i = nextInList; i < links.links.size(); ++i) {
        const TextLink &link = links.links[i];
        if (link.href == area.href && link.target == area.target) {
            nextInList = i + 1;
            return &link;
        }
    }
    return nullptr;
}

} // namespace

MapAreas readMapAreas(const HtmlTree &tree, qsizetype map)
{
    MapAreas result;
    const std::optional<TextLinks> links = textLinksAfter(tree, map);
    result.hasTextLinkRow = links.has_value();
    qsizetype nextInList = 0;

    QSet<QString> shapesSeen;
    qsizetype areaNumber = 0;
    for (qsizetype i = map + 1; i < tree.elements[map].subtreeEnd; ++i) {
        const HtmlElement &element = tree.elements[i];
        if (element.tag != u"area"_s)
            continue;
        const qsizetype number = areaNumber++;
        LeftOut &leftOut = result.leftOut;
        if (const auto shape = element.attribute(u"shape"); !isRectangle(shape)) {
            ++leftOut.otherShapes;
            if (const QString name = shape->toLower(); !shapesSeen.contains(name)) {
                shapesSeen.insert(name);
                leftOut.shapeNames.append(name);
            }
            continue;
        }
        ReadArea area;
        area.coordinates = element.attribute(u"coords").value_or(QString());
        const auto rect = parseFourIntegers(area.coordinates);
        if (!rect) {
            ++leftOut.withoutCoordinates;
            continue;
        }
        if (!inRange(*rect)) {
            ++leftOut.outOfRange;
            continue;
        }
        area.rect = *rect;
        area.href = element.attribute(u"href");
        area.target = element.attribute(u"target");
        setStatusText(area, element);
        if (const TextLink *link = links ? linkOf(area, number, *links, nextInList) : nullptr) {
            area.linkText = link->text;
            area.linkTarget = link->target;
        }
        result.areas.append(std::move(area));
    }
    return result;
}

} // namespace quillet
