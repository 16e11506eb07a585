/*
 * Picks the map to read from a page and the picture that goes with it, as indices into the tree's
 * elements. The maps' names are collected first, and both the picture's own USEMAP and the later
 * search for a picture resolve through that table. A named map without areas is held back until no
 * map with areas turns up.
 */
#include "mapchoice.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

bool hasAreas(const HtmlTree &tree, qsizetype map)
{
    // Descendants at any depth lie from map + 1 up to subtreeEnd, so a map at 4 with subtreeEnd 5
    // has none.
    for (qsizetype i = map + 1; i < tree.elements[map].subtreeEnd; ++i) {
        if (tree.elements[i].tag == u"area"_s)
            return true;
    }
    return false;
}

// The maps by the names a USEMAP refers to, each name to the first MAP in document order
// whose NAME or ID it is.
class MapNames {
public:
    explicit MapNames(const HtmlTree &tree)
    {
        for (qsizetype i = 0; i < tree.elements.size(); ++i) {
            const HtmlElement &element = tree.elements[i];
            if (element.tag != u"map"_s)
                continue;
            for (const auto &name : {element.attribute(u"name"), element.attribute(u"id")}) {
                // An earlier map keeps a name that a later one repeats, and a map whose NAME and
                // ID are equal goes in once.
                if (name && !m_maps.contains(*name))
                    m_maps.insert(*name, i);
            }
        }
    }

    // The map a USEMAP value refers to: by the part after its first "#", or by the whole
    // value without one.
    std::optional<qsizetype> find(const QString &reference) const
    {
        // Without a "#", indexOf gives -1 and the slice starts at 0, the whole value;
        // "page.htm#nav" gives 8 and leaves "nav".
        const qsizetype hash = reference.indexOf(u'#');
        const auto found = m_maps.constFind(reference.sliced(hash + 1));
        return found != m_maps.cend() ? std::optional(*found) : std::nullopt;
    }

private:
    QHash<QString, qsizetype> m_maps;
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
        // A name that no map has gives an empty optional, which equals no index, so the search
        // goes on.
        if (const auto usemap = element.attribute(u"usemap"); usemap && maps.find(*usemap) == map)
            return i;
    }
    return firstImage;
}

} // namespace

std::optional<MapChoice> chooseMap(const HtmlTree &tree)
{
    const MapNames maps(tree);
    std::optional<MapChoice> named;
    if (const auto image = firstImageWithMap(tree)) {
        // The attribute can be dereferenced because the image was chosen for having a USEMAP.
        const QString usemap = *tree.elements[*image].attribute(u"usemap");
        if (const auto map = maps.find(usemap))
            named = MapChoice{*map, image, !usemap.contains(u'#')};
    }
    if (named && hasAreas(tree, named->map))
        return named;
    if (const auto map = firstMapWithAreas(tree))
        return MapChoice{*map, imageShowing(tree, maps, *map)};
    return named;
}

} // namespace quillet
