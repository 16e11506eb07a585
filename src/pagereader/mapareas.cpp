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
    std::optional<QString> target;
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

// The row the program writes after the map: "<br><p>", then one anchor per area,
// "<A HREF=...>[text]</A>". The element range that holds its anchors, when the page has the
// row: the paragraph and what follows it in the paragraph's parent, since block markup in
// a link text ends the paragraph early.
std::optional<std::pair<qsizetype, qsizetype>> textLinkRow(const HtmlTree &tree, qsizetype map)
{
    const qsizetype br = tree.elements[map].subtreeEnd;
    if (br + 1 >= tree.elements.size() || tree.elements[br].tag != u"br"_s
        || tree.elements[br + 1].tag != u"p"_s)
        return std::nullopt;
    const qsizetype parent = tree.elements[br + 1].parent;
    return std::pair(br + 2, parent >= 0 ? tree.elements[parent].subtreeEnd : tree.elements.size());
}

QList<TextLink> textLinksIn(const HtmlTree &tree, std::pair<qsizetype, qsizetype> row)
{
    QList<TextLink> links;
    for (qsizetype i = row.first; i < row.second; ++i) {
        const HtmlElement &element = tree.elements[i];
        if (element.tag != u"a"_s || !element.fromSource)
            continue;
        // The text goes into the page as typed, so it is taken from the source as it stands.
        QString text = tree.rawContent(element);
        if (text.size() >= 2 && text.startsWith(u'[') && text.endsWith(u']'))
            text = text.sliced(1, text.size() - 2);
        links.append({std::move(text), element.attribute(u"target")});
    }
    return links;
}

} // namespace

MapAreas readMapAreas(const HtmlTree &tree, qsizetype map)
{
    MapAreas result;
    const auto row = textLinkRow(tree, map);
    result.hasTextLinkRow = row.has_value();
    const QList<TextLink> links = row ? textLinksIn(tree, *row) : QList<TextLink>();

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
        // The row holds one link per AREA the program wrote, in the same order.
        if (number < links.size()) {
            area.linkText = links[number].text;
            area.linkTarget = links[number].target;
        }
        result.areas.append(std::move(area));
    }
    return result;
}

} // namespace quillet
