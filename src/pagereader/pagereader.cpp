#include "pagereader.h"

#include "attributevalues.h"
#include "colorvalues.h"
#include "deeppage.h"
#include "htmltree.h"
#include "mapareas.h"
#include "mapchoice.h"
#include "pagedecoding.h"
#include "sourceoffsets.h"
#include "stylesheet.h"
#include "page/scalemapscript.h"
#include "platform/error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

constexpr qint64 kLargestPage = 16 * 1024 * 1024;
// More would take the reading, and then the window, longer than anyone waits for.
constexpr qsizetype kMostAreas = 100000; // as the message says

const HtmlElement *firstElement(const HtmlTree &tree, QStringView tag)
{
    for (const HtmlElement &element : tree.elements) {
        if (element.tag == tag)
            return &element;
    }
    return nullptr;
}

bool insideCenter(const HtmlTree &tree, qsizetype index)
{
    for (qsizetype i = tree.elements[index].parent; i >= 0; i = tree.elements[i].parent) {
        if (tree.elements[i].tag == u"center"_s)
            return true;
    }
    return false;
}

QList<StyleRule> styleRulesOf(const HtmlTree &tree)
{
    QList<StyleRule> rules;
    for (const HtmlElement &element : tree.elements) {
        if (element.tag == u"style"_s)
            rules << parseStyleSheet(element.text);
    }
    return rules;
}

// The colour a property of the rules for selector gives, as the cascade of a browser
// gives it: the last declaration that holds a colour, one marked !important before any
// other; background takes the colour of the shorthand too.
std::optional<ColorValue> styleColor(const QList<StyleRule> &rules, QStringView selector,
                                     QStringView property)
{
    std::optional<ColorValue> color;
    bool important = false;
    for (const StyleRule &rule : rules) {
        if (!rule.selectors.contains(selector))
            continue;
        for (const StyleDeclaration &declaration : rule.declarations) {
            const bool shorthand = property == u"background-color" && declaration.property == u"background"_s;
            if (declaration.property != property && !shorthand)
                continue;
            QStringView value(declaration.value);
            const qsizetype bang = value.lastIndexOf(u'!');
            const bool marked = bang >= 0 && value.sliced(bang + 1).trimmed().compare(u"important", Qt::CaseInsensitive) == 0;
            if (marked)
                value = value.first(bang);
            const auto read = shorthand ? colorOfBackground(value) : parseCssColor(value);
            if (read && (marked || !important)) {
                color = read;
                important = marked;
            }
        }
    }
    return color;
}

void readColors(const HtmlElement *body, const QList<StyleRule> &rules, ReadPage &page)
{
    const std::tuple<std::optional<ColorValue> &, QStringView, QStringView, QStringView> given[] = {
        {page.background, u"bgcolor", u"body", u"background-color"},
        {page.text, u"text", u"body", u"color"},
        {page.link, u"link", u"a:link", u"color"},
        {page.visitedLink, u"vlink", u"a:visited", u"color"},
        {page.activeLink, u"alink", u"a:active", u"color"},
    };
    for (const auto &[color, attribute, selector, property] : given) {
        color = styleColor(rules, selector, property);
        if (!color && body) {
            if (const auto value = body->attribute(attribute))
                color = parseLegacyColor(*value);
        }
    }
}

// The title on one line, as a browser shows it: a run of blanks that holds a line break
// becomes one blank, or nothing at either end.
QString oneLine(const QString &title)
{
    QString line;
    line.reserve(title.size());
    qsizetype i = 0;
    while (i < title.size()) {
        qsizetype end = i;
        bool lineBreak = false;
        while (end < title.size() && (title[end] == u' ' || title[end] == u'\t'
                                      || title[end] == u'\r' || title[end] == u'\n' || title[end] == u'\f')) {
            lineBreak = lineBreak || title[end] == u'\r' || title[end] == u'\n';
            ++end;
        }
        if (end == i) {
            line += title[i++];
            continue;
        }
        if (!lineBreak)
            line += QStringView(title).sliced(i, end - i);
        else if (i > 0 && end < title.size())
            line += u' ';
        i = end;
    }
    return line;
}

// The width of a border shorthand such as "1px solid" or "none".
std::optional<int> borderWidth(const QString &value)
{
    for (QString part : value.toLower().split(u' ', Qt::SkipEmptyParts)) {
        if (part == u"none"_s || part == u"hidden"_s)
            return 0;
        if (part.endsWith(u"px"_s))
            part.chop(2);
        if (const auto width = parseInteger(part))
            return width;
    }
    return std::nullopt;
}

void readPicture(const HtmlTree &tree, qsizetype image, ReadPage &page)
{
    const HtmlElement &element = tree.elements[image];
    page.imageSource = element.attribute(u"src");
    page.imageAlt = element.attribute(u"alt");
    const auto style = element.attribute(u"style");
    const auto border = style ? styleValue(parseDeclarations(*style), u"border") : std::nullopt;
    if (border)
        page.border = borderWidth(*border);
    else if (const auto attribute = element.attribute(u"border"))
        page.border = parseInteger(*attribute);
}

// The scaling script of this version, or one that an earlier version wrote (known by the
// SHA-1 of its text): pages written then keep scaling when they are generated again.
bool isScaleScript(const HtmlElement &element)
{
    if (element.tag != u"script"_s)
        return false;
    static const QString script = [] {
        const QStringList &lines = scaleMapScript();
        return lines.mid(1, lines.size() - 2).join(u'\n');
    }();
    static constexpr QLatin1StringView kEarlierScripts[] = {
        "c161bd986cb175c16f1533b85ec61000e4973035"_L1,
    };
    const QString text = element.text.trimmed();
    if (text == script)
        return true;
    const QByteArray digest =
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
    return std::any_of(std::begin(kEarlierScripts), std::end(kEarlierScripts),
                       [&](QLatin1StringView earlier) { return earlier == digest; });
}

// The NAME of a map, else its ID.
QString mapNameOf(const HtmlElement &map)
{
    const QString name = map.attribute(u"name").value_or(QString());
    return name.isEmpty() ? map.attribute(u"id").value_or(QString()) : name;
}

// What a link's fragment can lead to in the page, and the names of its other maps.
void readNames(const HtmlTree &tree, qsizetype mapIndex, SourcePlaces &places)
{
    for (qsizetype i = 0; i < tree.elements.size(); ++i) {
        const HtmlElement &element = tree.elements[i];
        if (element.tag == u"map"_s && i != mapIndex)
            places.otherMapNames << mapNameOf(element);
        if (const auto id = element.attribute(u"id"))
            places.ids << *id;
        if (element.tag == u"a"_s) {
            if (const auto name = element.attribute(u"name"))
                places.ids << *name;
        }
    }
}

SourceSpan startTagOf(const HtmlElement &element)
{
    return element.fromSource ? SourceSpan{element.sourceBegin, element.contentBegin} : SourceSpan{};
}

// Where the map, its picture, the tags that name the map and its areas stand, turned from
// the tree's UTF-8 offsets into offsets into the page's text.
SourcePlaces placesOf(const HtmlTree &tree, const MapChoice &choice, QList<AreaSource> areas)
{
    const HtmlElement &map = tree.elements[choice.map];
    SourcePlaces places;
    if (map.fromSource)
        places.map = {map.sourceBegin, map.sourceEnd};
    places.mapTag = startTagOf(map);
    if (choice.image) {
        places.picture = startTagOf(tree.elements[*choice.image]);
        places.pictureAlt = tree.elements[*choice.image].attribute(u"alt");
    }
    places.areas = std::move(areas);
    if (const HtmlElement *body = firstElement(tree, u"body"))
        places.body = startTagOf(*body);
    const auto name = map.attribute(u"name");
    const auto id = map.attribute(u"id");
    for (const HtmlElement &element : tree.elements) {
        const auto usemap = element.attribute(u"usemap");
        const qsizetype hash = usemap ? usemap->indexOf(u'#') : -1;
        if (hash < 0)
            continue;
        const QString named = usemap->sliced(hash + 1);
        if (named == name || named == id)
            places.usemapTags << startTagOf(element);
    }
    QList<qsizetype *> offsets{&places.map.begin, &places.map.end, &places.mapTag.begin,
                               &places.mapTag.end, &places.picture.begin, &places.picture.end,
                               &places.body.begin, &places.body.end};
    for (SourceSpan &tag : places.usemapTags)
        offsets << &tag.begin << &tag.end;
    for (AreaSource &area : places.areas)
        offsets << &area.tag.begin << &area.tag.end;
    toUtf16Offsets(tree.source, offsets);
    return places;
}

ReadPage readPageAs(const QString &html, const QString &fileName,
                    std::optional<SourcePlaces> *places, bool alwaysTagByTag)
{
    ParserText text = parserText(html);
    const PageScan scan = scanPage(text.utf8);
    if (scan.areaTags > kMostAreas)
        throw Error(fileName + u" has more areas than the 100,000 a map can hold"_s);
    const bool tagByTag = alwaysTagByTag || scan.needsTagByTag;
    if (tagByTag)
        text.utf8 = shallowPage(text.utf8);
    const HtmlTree tree = parseHtml(std::move(text));
    const auto choice = chooseMap(tree);
    if (!choice)
        throw Error(u"No image map with areas found in "_s + fileName);

    ReadPage page;
    page.readTagByTag = tagByTag;
    page.usemapWithoutHash = choice->usemapWithoutHash;
    page.kind = tree.html5Doctype ? PageKind::Html5 : PageKind::Classic;
    page.scaleWithPicture = std::any_of(tree.elements.begin(), tree.elements.end(), isScaleScript);
    // The classic page takes the title as typed, so it is taken from the source as it stands;
    // the HTML5 page escapes it.
    if (const HtmlElement *title = firstElement(tree, u"title"))
        page.title = oneLine(page.kind == PageKind::Html5 ? title->text : tree.rawContent(*title));
    const QList<StyleRule> rules = styleRulesOf(tree);
    readColors(firstElement(tree, u"body"), rules, page);
    const auto align = styleValue(rules, u"body", u"text-align");
    page.centred = (align && align->compare(u"center"_s, Qt::CaseInsensitive) == 0)
                   || (choice->image && insideCenter(tree, *choice->image));
    if (choice->image)
        readPicture(tree, *choice->image, page);
    page.mapName = mapNameOf(tree.elements[choice->map]);
    MapAreas map = readMapAreas(tree, choice->map);
    page.areas = std::move(map.areas);
    page.hasTextLinkRow = map.hasTextLinkRow;
    if (places && !tagByTag) {
        *places = placesOf(tree, *choice, std::move(map.sources));
        readNames(tree, choice->map, **places);
    }
    return page;
}

} // namespace

ReadPage readPage(const QString &html, const QString &fileName,
                  std::optional<SourcePlaces> *places)
{
    return readPageAs(html, fileName, places, false);
}

ReadPage readPageTagByTag(const QString &html, const QString &fileName)
{
    return readPageAs(html, fileName, nullptr, true);
}

ReadPage readPageFile(const QString &path)
{
    return readPage(decodePage(readPageBytes(path)), QDir::toNativeSeparators(path));
}

QByteArray readPageBytes(const QString &path)
{
    const QString fileName = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"Cannot open file "_s + fileName);
    const auto tooLarge = [&fileName] { return Error(fileName + u" is too large to be a page"_s); };
    if (file.size() > kLargestPage)
        throw tooLarge();
    // Read one byte beyond the limit, for a file that grows while it is read.
    const QByteArray bytes = file.read(kLargestPage + 1);
    if (file.error() != QFileDevice::NoError)
        throw Error(u"Cannot open file "_s + fileName);
    if (bytes.size() > kLargestPage)
        throw tooLarge();
    return bytes;
}

} // namespace quillet
