#include "pagemap.h"

#include "page/html5page.h"
#include "page/pagevalues.h"
#include "platform/gridcolors.h"
#include "platform/htmlescape.h"
#include "platform/messagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// The coordinates field's form, "ddd,ddd,ddd,ddd" with blanks for digits not typed.
bool inFieldForm(const QString &coordinates)
{
    if (coordinates.size() != 15)
        return false;
    for (qsizetype i = 0; i < coordinates.size(); ++i) {
        const QChar c = coordinates[i];
        if (i % 4 == 3 ? c != u',' : !(c == u' ' || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// How many numbers an area of the shape takes: a rectangle four, a circle three, a
// polygon an even number of at least six (three points); the rest of the picture none.
qsizetype numbersTaken(ShapeKeyword shape, qsizetype given)
{
    switch (shape) {
    case ShapeKeyword::Rectangle: return 4;
    case ShapeKeyword::Circle: return 3;
    case ShapeKeyword::Polygon: return std::max<qsizetype>(6, given - given % 2);
    case ShapeKeyword::Default: break;
    }
    return 0;
}

// The first count numbers in whole pixels, rounded to the nearest; none when one is
// outside the coordinates an area can have, or a circle's radius is below 0.
std::optional<QList<int>> wholePixels(ShapeKeyword shape, const QList<double> &numbers,
                                      qsizetype count)
{
    QList<int> pixels;
    pixels.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const double least = shape == ShapeKeyword::Circle && i == 2 ? 0 : kMinCoordinate;
        if (!(numbers[i] > least - 0.5 && numbers[i] < kMaxCoordinate + 0.5))
            return std::nullopt;
        pixels << int(std::lround(numbers[i]));
    }
    return pixels;
}

// Why an area cannot be taken, if it cannot.
enum class Taking { Taken, WithoutCoordinates, OutOfRange };

Taking takingOf(const ReadArea &area)
{
    const qsizetype count = numbersTaken(area.shape, area.numbers.size());
    if (area.numbers.size() < count)
        return Taking::WithoutCoordinates;
    return wholePixels(area.shape, area.numbers, count) ? Taking::Taken : Taking::OutOfRange;
}

// The geometry of an area that can be taken. A rectangle in the coordinates field's form
// is kept as written.
AreaGeometry geometryOf(const ReadArea &area)
{
    if (area.shape == ShapeKeyword::Default)
        return AreaGeometry::restOfPicture();
    if (area.shape == ShapeKeyword::Rectangle && inFieldForm(area.coordinates))
        return AreaGeometry::fromCoordinatesText(area.coordinates);
    const QList<int> p =
        *wholePixels(area.shape, area.numbers, numbersTaken(area.shape, area.numbers.size()));
    switch (area.shape) {
    case ShapeKeyword::Circle: return AreaGeometry(AreaCircle{{p[0], p[1]}, p[2]});
    case ShapeKeyword::Polygon: {
        AreaPolygon polygon;
        for (qsizetype i = 0; i + 1 < p.size(); i += 2)
            polygon.points << QPoint(p[i], p[i + 1]);
        return AreaGeometry(polygon);
    }
    default: return AreaGeometry(AreaRect{p[0], p[1], p[2], p[3]});
    }
}

// The HTML5 page names an area that has no description by its reference as typed, or by
// its place (see placeName) when the reference is empty. A name that reads so is taken for
// that, which brings back the reference as typed rather than as its URL. A title that is
// the none marker can be no description, so it is the area's own title.
void takeHtml5Name(const ReadArea &area, const AreaGeometry &geometry, AreaAnswers &answers)
{
    const QString url = area.href.value_or(QString());
    const QString name = area.statusText.value_or(QString());
    if (url.isEmpty() ? name == placeName(geometry) : !name.isEmpty() && encodeUrl(name) == url) {
        answers.reference = url.isEmpty() ? url : name;
        return;
    }
    answers.reference = url;
    if (name == kNoneMarker)
        answers.title = name;
    else
        answers.description = area.statusText;
}

AreaEntry entryOf(const ReadArea &area, PageKind kind)
{
    const AreaGeometry geometry = geometryOf(area);
    AreaAnswers answers;
    if (kind == PageKind::Html5) {
        takeHtml5Name(area, geometry, answers);
    } else {
        answers.description = area.statusText;
        answers.reference = area.href.value_or(QString());
    }
    // An area without HREF, NOHREF or not, links nowhere, as in a browser.
    answers.noLink = !area.href.has_value();
    // The anchor keeps a target the AREA line leaves out, a frame named "#".
    answers.frameName = area.linkTarget ? area.linkTarget : area.target;
    answers.linkText = area.linkText;
    const AreaToggles toggles{answers.description.has_value(), answers.frameName.has_value(),
                              area.linkText.has_value()};
    return {geometry, answers, toggles};
}

// ALT and TITLE stay apart where the description does not already say them.
void keepTextsApart(const AreaSource &source, AreaAnswers &answers)
{
    if (source.alt != answers.description)
        answers.altText = source.alt;
    if (source.title != answers.description)
        answers.title = source.title;
}

bool isGridColor(ColorValue value)
{
    return std::find(kGridColors.begin(), kGridColors.end(), value) != kGridColors.end();
}

// Takes each colour the page gives that a role can hold; counts the others.
int takeColors(const ReadPage &page, PageColors &colors)
{
    int outside = 0;
    const std::pair<const std::optional<ColorValue> &, ColorRole> given[] = {
        {page.text, ColorRole::Text},
        {page.link, ColorRole::Link},
        {page.visitedLink, ColorRole::VisitedLink},
        {page.activeLink, ColorRole::ActiveLink},
        {page.background, ColorRole::Background},
    };
    for (const auto &[value, role] : given) {
        if (!value)
            continue;
        if (isGridColor(*value))
            colors.of(role) = *value;
        else
            ++outside;
    }
    return outside;
}

QString counted(int count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

bool namesFolder(const QString &source)
{
    return QDir::fromNativeSeparators(source).contains(u'/');
}

// Escapes undone, and the bytes read as UTF-8 with every character they hold: a leading
// U+FEFF and noncharacters too, which the URL's own decoding drops or replaces.
QString withoutEscapes(const QString &encoded)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(QByteArray::fromPercentEncoding(encoded.toUtf8()));
}

// The file a picture's URL names: the path of a file URL, else the URL's escapes undone.
QString fileOfUrl(const QString &source)
{
    const QUrl url(source);
    if (!url.isLocalFile())
        return withoutEscapes(source);
    if (!url.host().isEmpty())
        return url.toLocalFile();
    QString path = withoutEscapes(url.path(QUrl::FullyEncoded));
    // "/C:/..." is a drive's path.
    if (path.size() >= 3 && path[0] == u'/' && path[1].isLetter() && path[2] == u':')
        path.remove(0, 1);
    return path;
}

// The map name as typed, where the HTML5 page shows it: the picture's alt text is the typed
// name when the map's is made of it; a map named "map" under a picture whose alt is
// another text, its file name, was typed empty.
std::optional<QString> typedMapName(const ReadPage &page)
{
    if (!page.imageAlt)
        return std::nullopt;
    if (!page.imageAlt->isEmpty() && html5MapName(*page.imageAlt) == page.mapName)
        return page.imageAlt;
    if (page.mapName == u"map"_s)
        return QString();
    return std::nullopt;
}

} // namespace

PageMap pageMap(const ReadPage &page, const PageColors &colors, const QString &pageFolder,
                const SourcePlaces *written)
{
    PageMap result;
    result.kind = page.kind;
    result.scaleWithPicture = page.scaleWithPicture;
    QList<const ReadArea *> taken;
    for (qsizetype i = 0; i < page.areas.size(); ++i) {
        const ReadArea &area = page.areas[i];
        if (takingOf(area) == Taking::Taken) {
            result.entries << entryOf(area, page.kind);
            result.areaIndices << i;
            if (written)
                keepTextsApart(written->areas[i], result.entries.last().answers);
            taken << &area;
        }
    }
    result.colors = colors;
    const int outside = takeColors(page, result.colors);

    // The HTML5 page shows the descriptions as the areas' titles, without a script.
    result.toggles.hint1 =
        page.kind == PageKind::Html5
            ? std::any_of(result.entries.begin(), result.entries.end(),
                          [](const AreaEntry &e) { return e.answers.description.has_value(); })
            : std::any_of(taken.begin(), taken.end(),
                          [](const ReadArea *a) { return a->statusFromScript; });
    result.toggles.border = page.border.value_or(0) > 0;
    result.toggles.frames = std::any_of(taken.begin(), taken.end(),
                                        [](const ReadArea *a) { return a->target || a->linkTarget; });
    result.toggles.retainPath = page.imageSource && namesFolder(*page.imageSource);
    result.toggles.showText = page.hasTextLinkRow;

    // A name that itself begins with "#" keeps it behind the "#" of the reference.
    result.mapName = page.mapName.startsWith(u'#') ? u'#' + page.mapName : page.mapName;
    if (page.kind == PageKind::Html5)
        result.mapName = typedMapName(page).value_or(result.mapName);
    if (page.imageSource && !page.imageSource->isEmpty()) {
        const QString source = QDir::fromNativeSeparators(fileOfUrl(*page.imageSource));
        result.picturePath = QDir::toNativeSeparators(
            QDir::cleanPath(QFileInfo(QDir(pageFolder), source).absoluteFilePath()));
        result.pictureSource = *page.imageSource;
    }
    result.title = page.title;
    QStringList information;
    if (const auto leftOut = leftOutSentence(leftOutOf(page), outside))
        information << *leftOut;
    if (page.usemapWithoutHash) {
        information << QCoreApplication::translate(
            "PageMap", "The picture's usemap names the map without its \"#\", so today's "
                       "browsers will not use the map.");
    }
    if (page.readTagByTag)
        information << u"The page nests its elements too deeply to be read whole, so its map, "
                       "picture, title, colours and links were read tag by tag."_s;
    if (!information.isEmpty())
        result.information = information.join(u' ');
    return result;
}

LeftOut leftOutOf(const ReadPage &page)
{
    LeftOut leftOut;
    for (const ReadArea &area : page.areas) {
        switch (takingOf(area)) {
        case Taking::Taken: break;
        case Taking::WithoutCoordinates: ++leftOut.withoutCoordinates; break;
        case Taking::OutOfRange: ++leftOut.outOfRange; break;
        }
    }
    return leftOut;
}

std::optional<QString> leftOutSentence(const LeftOut &leftOut, int outsideColours)
{
    QStringList parts;
    if (leftOut.withoutCoordinates > 0) {
        parts << counted(leftOut.withoutCoordinates, u"area without coordinates"_s,
                         u"areas without coordinates"_s);
    }
    if (leftOut.outOfRange > 0) {
        parts << counted(leftOut.outOfRange, u"area with coordinates beyond -32768 to 32767"_s,
                         u"areas with coordinates beyond -32768 to 32767"_s);
    }
    if (outsideColours > 0) {
        parts << counted(outsideColours, u"colour outside the sixteen of the grid"_s,
                         u"colours outside the sixteen of the grid"_s);
    }
    if (parts.isEmpty())
        return std::nullopt;
    const int total = leftOut.withoutCoordinates + leftOut.outOfRange + outsideColours;
    const QString last = parts.takeLast();
    const QString list = parts.isEmpty() ? last : parts.join(u", "_s) + u" and "_s + last;
    return list + (total == 1 ? u" was left out."_s : u" were left out."_s);
}

PageSettings pageSettingsOf(const PageMap &page, const QString &path)
{
    PageSettings settings;
    settings.hint1 = page.toggles.hint1;
    settings.border = page.toggles.border;
    settings.Frames = page.toggles.frames;
    settings.RetainPath = page.toggles.retainPath;
    settings.ShowText = page.toggles.showText;
    settings.mapName = page.mapName;
    settings.outputFileName = path;
    settings.titleProposal = page.title;
    settings.kind = page.kind;
    settings.scaleWithPicture = page.scaleWithPicture;
    settings.picturePath = page.picturePath.value_or(QString());
    settings.pictureSource = page.pictureSource;
    settings.loadedPage = page.loadedPage;
    settings.keepLoadedPage = page.loadedPage != nullptr;
    return settings;
}

} // namespace quillet
