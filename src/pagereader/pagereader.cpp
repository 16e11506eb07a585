#include "pagereader.h"

#include "attributevalues.h"
#include "htmltree.h"
#include "mapareas.h"
#include "mapchoice.h"
#include "pagedecoding.h"
#include "stylesheet.h"
#include "page/scalemapscript.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

constexpr qint64 kLargestPage = 16 * 1024 * 1024;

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
        std::optional<QString> value = styleValue(rules, selector, property);
        if (!value && body)
            value = body->attribute(attribute);
        color = value ? parseHtmlColor(*value) : std::nullopt;
    }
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

// The file an HTML5 page's picture URL names: the path of a file URL, else the URL's
// escapes undone.
QString fileOfUrl(const QString &source)
{
    const QUrl url(source);
    return url.isLocalFile() ? url.toLocalFile() : QUrl::fromPercentEncoding(source.toUtf8());
}

void readPicture(const HtmlTree &tree, qsizetype image, ReadPage &page)
{
    const HtmlElement &element = tree.elements[image];
    page.imageSource = element.attribute(u"src");
    if (page.imageSource && page.kind == PageKind::Html5)
        page.imageSource = fileOfUrl(*page.imageSource);
    const auto style = element.attribute(u"style");
    const auto border = style ? styleValue(parseDeclarations(*style), u"border") : std::nullopt;
    if (border)
        page.border = borderWidth(*border);
    else if (const auto attribute = element.attribute(u"border"))
        page.border = parseInteger(*attribute);
}

bool isScaleScript(const HtmlElement &element)
{
    if (element.tag != u"script"_s)
        return false;
    static const QString script = [] {
        const QStringList &lines = scaleMapScript();
        return lines.mid(1, lines.size() - 2).join(u'\n');
    }();
    return element.text.trimmed() == script;
}

} // namespace

ReadPage readPage(const QString &html, const QString &fileName)
{
    const HtmlTree tree = parseHtml(html);
    const auto choice = chooseMap(tree);
    if (!choice)
        throw Error(u"No image map with areas found in "_s + fileName + u'.');

    ReadPage page;
    page.kind = tree.html5Doctype ? PageKind::Html5 : PageKind::Classic;
    page.scaleWithPicture = std::any_of(tree.elements.begin(), tree.elements.end(), isScaleScript);
    // The classic page takes the title as typed, so it is taken from the source as it stands;
    // the HTML5 page escapes it.
    if (const HtmlElement *title = firstElement(tree, u"title"))
        page.title = page.kind == PageKind::Html5 ? title->text : tree.rawContent(*title);
    const QList<StyleRule> rules = styleRulesOf(tree);
    readColors(firstElement(tree, u"body"), rules, page);
    const auto align = styleValue(rules, u"body", u"text-align");
    page.centred = (align && align->compare(u"center"_s, Qt::CaseInsensitive) == 0)
                   || (choice->image && insideCenter(tree, *choice->image));
    if (choice->image)
        readPicture(tree, *choice->image, page);
    page.mapName = tree.elements[choice->map].attribute(u"name").value_or(QString());
    MapAreas map = readMapAreas(tree, choice->map);
    page.areas = std::move(map.areas);
    page.leftOut = std::move(map.leftOut);
    page.hasTextLinkRow = map.hasTextLinkRow;
    return page;
}

ReadPage readPageFile(const QString &path)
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
    return readPage(decodePage(bytes), fileName);
}

} // namespace quillet
