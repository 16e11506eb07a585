#include "pagereader.h"

#include "attributevalues.h"
#include "htmltree.h"
#include "mapareas.h"
#include "mapchoice.h"
#include "pagedecoding.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>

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

void readBodyColors(const HtmlElement &body, ReadPage &page)
{
    const auto color = [&body](QStringView name) -> std::optional<ColorValue> {
        const auto value = body.attribute(name);
        return value ? parseHtmlColor(*value) : std::nullopt;
    };
    page.background = color(u"bgcolor");
    page.text = color(u"text");
    page.link = color(u"link");
    page.visitedLink = color(u"vlink");
    page.activeLink = color(u"alink");
}

void readPicture(const HtmlTree &tree, qsizetype image, ReadPage &page)
{
    const HtmlElement &element = tree.elements[image];
    page.imageSource = element.attribute(u"src");
    if (const auto border = element.attribute(u"border"))
        page.border = parseInteger(*border);
    page.centred = insideCenter(tree, image);
}

} // namespace

ReadPage readPage(const QString &html, const QString &fileName)
{
    const HtmlTree tree = parseHtml(html);
    const auto choice = chooseMap(tree);
    if (!choice)
        throw Error(u"No image map with areas found in "_s + fileName + u'.');

    ReadPage page;
    // The title goes into the page as typed, so it is taken from the source as it stands.
    if (const HtmlElement *title = firstElement(tree, u"title"))
        page.title = tree.rawContent(*title);
    if (const HtmlElement *body = firstElement(tree, u"body"))
        readBodyColors(*body, page);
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
