#include "mapchoice.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

bool hasAreas(const HtmlTree &tree, qsizetype map)
{
    for (qsizetype i = map + 1; i < tree.elements[map].subtreeEnd; ++i) {
        if (tree.elements[i].tag == u"area"_s)
            return true;
    }
    return false;
}

// The maps by NAME and by ID, the first of each name.
class MapNames {
public:
    explicit MapNames(const HtmlTree &tree)
    {
        for (qsizetype i = 0; i < tree.elements.size(); ++i) {
            const HtmlElement &element = tree.elements[i];
            if (element.tag != u"map"_s)
                continue;
            if (const auto name = element.attribute(u"name"); name && !m_byName.contains(*name))
                m_byName.insert(*name, i);
            if (const auto id = element.attribute(u"id"); id && !m_byId.contains(*id))
                m_byId.insert(*id, i);
        }
    }

    // The map a USEMAP value refers to: "#name" against NAME first, then against ID.
    std::optional<qsizetype> find(QString reference) const
    {
        if (reference.startsWith(u'#'))
            reference.remove(0, 1);
        for (const auto *names : {&m_byName, &m_byId}) {
            if (const auto found = names->constFind(reference); found != names->cend())
                return *found;
        }
        return std::nullopt;
    }

private:
    QHash<QString, qsizetype> m_byName;
    QHash<QString, qsizetype> m_byId;
};

std::optional<qsizetype> firstImageWithMap(const HtmlTree &tree)
{
    for (qsizetype i = 0; i < tree.elements.size(); ++i) {
        if (tree.elements[i].tag == u"img"_s && tree.elements[i].attribute(u"usemap"))
            return i;
    }
    return std::nullopt;
}

std::optional<qsizetype> firstMapWithAreas(const HtmlTree &tree)
{
    for (qsizetype i = 0; i < tree.elements.size(); ++i) {
        if (tree.elements[i].tag == u"map"_s && hasAreas(tree, i))
            return i;
    }
    return std::nullopt;
}

std::optional<qsizetype> imageShowing(const HtmlTree &tree, const MapNames &maps, qsizetype map)
{
    std::optional<qsizetype> firstImage;
    for (qsizetype i = 0; i < tree.elements.size(); ++i) {
        const HtmlElement &element = tree.elements[i];
        if (element.tag != u"img"_s)
            continue;
        if (!firstImage)
            firstImage = i;
        if (const auto usemap = element.attribute(u"usemap"); usemap && maps.find(*usemap) == map)
            return i;
    }
    return firstImage;
}

} // namespace

std::optional<MapChoice> chooseMap(const HtmlTree &tree)
{
    const MapNames maps(tree);
    if (const auto image = firstImageWithMap(tree)) {
        const auto map = maps.find(*tree.elements[*image].attribute(u"usemap"));
        if (map && hasAreas(tree, *map))
            return MapChoice{*map, image};
    }
    const auto map = firstMapWithAreas(tree);
    if (!map)
        return std::nullopt;
    return MapChoice{*map, imageShowing(tree, maps, *map)};
}

} // namespace quillet
