/*
 * Checks a page's settings and its list of areas for things that would not work in a browser, and
 * returns them as findings sorted by area. A Checker lives for one call of checkMap: it looks at
 * the page as a whole first, then at each area by itself, and last at how the areas left over lie
 * on the picture and on each other, which coverOf works out. The passes add to one shared result,
 * and two caches keep references and files from being looked up twice. Areas are indexed from 0
 * inside and numbered from 1 in findings and messages; 0 stands for the page.
 */
#include "mapcheck.h"

#include "areacover.h"
#include "linktarget.h"
#include "map/shapepixels.h"
#include "page/html5page.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// Looks texts up under the fixed context "MapCheck", as the code here is not in a QObject. With n
// left at -1 there is no plural handling and "%n" stays as it is.
QString tr(const char *text, int n = -1)
{
    return QCoreApplication::translate("MapCheck", text, nullptr, n);
}

// A rectangle may have been typed from any corner: left 30, top 5, right 10, bottom 20 becomes 10,
// 5, 30, 20.
AreaRect ordered(const AreaRect &rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
            std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

// The shape as a page's reader takes it, so that equal areas compare equal.
AreaShape normalised(const AreaShape &shape)
{
    if (const auto *rect = std::get_if<AreaRect>(&shape))
        return ordered(*rect);
    return shape;
}

// Twice the signed area of the triangle a, b, p, so 0 exactly when p lies on the line through a
// and b. The products are made in 64 bits, since 50000 times 50000 no longer fits an int.
qint64 cross(const QPoint &a, const QPoint &b, const QPoint &p)
{
    return qint64(b.x() - a.x()) * (p.y() - a.y()) - qint64(b.y() - a.y()) * (p.x() - a.x());
}

// Why the area has no size, or nothing when it has one.
std::optional<QString> emptiness(const AreaGeometry &geometry, int area)
{
    // Asked before the shape, so that the default area passes whether or not it has one. For any
    // other area, a result of nullopt also promises that shape() is set, and checkAreas relies on
    // that.
    if (geometry.isRestOfPicture())
        return std::nullopt;
    if (!geometry.shape())
        return tr("Area %1 has incomplete coordinates: type all four numbers or delete it.").arg(area);
    return std::visit(
        Overloaded{
            [&](const AreaRect &typed) -> std::optional<QString> {
                const AreaRect rect = ordered(typed);
                const bool noWidth = rect.left == rect.right;
                const bool noHeight = rect.top == rect.bottom;
                if (noWidth && noHeight)
                    return tr("Area %1 has no width and no height: drag it out to a size or "
                              "delete it.")
                        .arg(area);
                if (noWidth)
                    return tr("Area %1 has no width: move its left or its right edge.").arg(area);
                if (noHeight)
                    return tr("Area %1 has no height: move its top or its bottom edge.").arg(area);
                return std::nullopt;
            },
            [&](const AreaCircle &circle) -> std::optional<QString> {
                if (circle.radius > 0)
                    return std::nullopt;
                return tr("Area %1 is a circle of radius 0: give it a radius or delete it.").arg(area);
            },
            [&](const AreaPolygon &polygon) -> std::optional<QString> {
                const QList<QPoint> &points = polygon.points;
                // The set drops repeated points: (0,0), (10,0), (0,0) counts as two. Passing this
                // test also means the list is not empty and holds a point other than the first,
                // which the lines below dereference.
                const QSet<QPoint> different(points.begin(), points.end());
                if (different.size() < kLeastPolygonPoints)
                    return tr("Area %1 is a polygon of fewer than three different points: add "
                              "points or delete it.")
                        .arg(area);
                const QPoint first = points.first();
                // The second point in the list may repeat the first. A line needs two different
                // points; with equal ones cross would be 0 for every p and any polygon would seem
                // flat.
                const QPoint second = *std::find_if(points.begin(), points.end(),
                                                    [&](const QPoint &p) { return p != first; });
                // With (0,0) and (5,5) as the line, (9,9) gives 5*9 - 5*9 = 0 and lies on it,
                // while (9,8) gives 5*8 - 5*9 = -5, so the polygon has an inside.
                if (std::all_of(points.begin(), points.end(),
                                [&](const QPoint &p) { return cross(first, second, p) == 0; }))
                    return tr("Area %1 is a polygon whose points all lie on one line, so it has "
                              "no inside: move a point off the line or delete it.")
                        .arg(area);
                return std::nullopt;
            }},
        *geometry.shape());
}

// The shape's kind and numbers, with a rectangle's corners in order: equal for equal areas.
QList<int> shapeKey(const AreaShape &shape)
{
    // The kind leads the key, so numbers that happen to agree between two kinds of shape never
    // make them equal.
    QList<int> key{int(shape.index())};
    std::visit(Overloaded{[&](const AreaRect &rect) {
                              const AreaRect r = ordered(rect);
                              key << r.left << r.top << r.right << r.bottom;
                          },
                          [&](const AreaCircle &circle) {
                              key << circle.centre.x() << circle.centre.y() << circle.radius;
                          },
                          [&](const AreaPolygon &polygon) {
                              // Points keep their order, so the same outline begun at another
                              // corner gets another key. Such a pair is not reported as the same
                              // area; it is left to the pixel check of coverOf.
                              for (const QPoint &point : polygon.points)
                                  key << point.x() << point.y();
                          }},
               shape);
    return key;
}

// The frame names a browser knows; any other name starting with "_" names no frame.
bool isFrameKeyword(const QString &name)
{
    // Compared in lower case, so "_BLANK" is known too.
    for (const char *keyword : {"_blank", "_self", "_parent", "_top"}) {
        if (asciiLower(name) == QLatin1StringView(keyword))
            return true;
    }
    return false;
}

// The frame the page writes as the area's target, if any.
std::optional<QString> targetOf(const AreaEntry &entry)
{
    const QString frame = valueOrNone(entry.answers.frameName);
    // An area without a link opens nothing, so its frame name is passed over even when one is
    // filled in.
    if (entry.answers.noLink || frame.isEmpty() || frame == kNoneMarker)
        return std::nullopt;
    return frame;
}

bool hasBlank(const QString &name)
{
    // Just these five characters count, the ASCII white space of HTML; a no-break space is not
    // among them, though QChar::isSpace would take it.
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
    });
}

// The locale whose words join a list: the user's, English for the C locale.
QLocale listLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

QString pictureText(const QSize &size)
{
    return tr("%1 x %2").arg(size.width()).arg(size.height());
}

// Holds the input by reference, so the input must outlive it. The result grows through add, and
// run is meant to be called once: a second call would add every finding again.
class Checker {
public:
    explicit Checker(const MapCheckInput &input)
        : m_input(input)
        , m_folder(pageFolder(input.settings))
        , m_pageFile(QDir::fromNativeSeparators(outputPath(input.settings)))
    {
    }

    MapCheck run()
    {
        checkPicture();
        checkMapName();
        checkTitle();
        checkAreas();
        // Cover findings are added only after all areas were looked at one by one, so a finding on
        // area 1 can stand behind one on area 3. Sorting brings them together, with the page's own
        // findings first as area 0. It must be stable to keep the findings of one area in the
        // order they were made.
        std::stable_sort(m_check.findings.begin(), m_check.findings.end(),
                         [](const Finding &a, const Finding &b) { return a.area < b.area; });
        return m_check;
    }

private:
    void add(FindingCode code, int area, const QString &message)
    {
        m_check.findings << Finding{code, area, message};
    }

    void checkPicture()
    {
        const PageSettings &settings = m_input.settings;
        if (settings.picturePath.isEmpty()) {
            add(FindingCode::MissingPicture, 0,
                tr("The page names no picture: choose the picture to show with the map."));
            return;
        }
        // With RetainPath the picture is looked for at its own path; without it, only its file
        // name counts, next to the page. isFile rather than exists, so a folder of that name does
        // not pass.
        if (settings.RetainPath) {
            if (!QFileInfo(settings.picturePath).isFile())
                add(FindingCode::MissingPicture, 0,
                    tr("The picture %1 cannot be found: choose a picture that is there.")
                        .arg(QDir::toNativeSeparators(settings.picturePath)));
            return;
        }
        const QString name = fileNameOfPath(settings.picturePath);
        if (!QFileInfo(QDir(m_folder).filePath(name)).isFile())
            add(FindingCode::MissingPicture, 0,
                tr("The picture %1 is not in the page's folder: copy it there, or have the "
                   "page name it by its whole path.")
                    .arg(name));
    }

    // Advice only: the title is the user's and the page works with any.
    void checkTitle()
    {
        constexpr qsizetype kLongestShown = 70;
        const qsizetype length = m_input.settings.titleProposal.size();
        // A title of 70 passes; 71 is the first length reported.
        if (length > kLongestShown)
            add(FindingCode::LongTitle, 0,
                tr("The page's title has %1 characters, more than the %2 that search results "
                   "and tabs show: a shorter one is seen whole.")
                    .arg(length)
                    .arg(kLongestShown));
    }

    void checkMapName()
    {
        const PageSettings &settings = m_input.settings;
        // For an HTML5 page the tests run on what html5MapName returns, not on the name as typed.
        // They form one chain, so a map gets at most one finding about its name.
        const QString name = settings.kind == PageKind::Html5 ? html5MapName(settings.mapName)
                                                              : settings.mapName;
        if (name.isEmpty())
            add(FindingCode::MapName, 0,
                tr("The map has no name, so the picture cannot use it: give it a name."));
        else if (hasBlank(name))
            add(FindingCode::MapName, 0,
                tr("The map name “%1” holds a blank, which a map name cannot: take the blank "
                   "out or put “-” in its place.")
                    .arg(name));
        else if (m_input.otherMapNames.contains(name))
            add(FindingCode::MapName, 0,
                tr("Another map of the page is also named “%1”: give this map another name.")
                    .arg(name));
    }

    void checkAreas()
    {
        const QList<AreaEntry> &entries = m_input.entries;
        const QRect bounds = areaBounds(m_input.pictureSize);
        // One slot per entry, so that an index in the covers is also an index in the entries. A
        // slot stays nullopt for an area already reported as empty, as behind the default area or
        // as a repeat; it then takes no pixels from later areas and is not reported as hidden a
        // second time.
        QList<std::optional<AreaShape>> shapes(entries.size());
        QHash<QList<int>, int> seen;
        int firstDefault = -1;
        for (int i = 0; i < entries.size(); ++i) {
            const AreaEntry &entry = entries[i];
            const int area = i + 1;
            checkLink(entry, area);
            checkFrame(entry, area);
            checkAlt(entry, area);
            // Comes before the tests on order and repeats, because the shape is dereferenced
            // further down and must be there. The link, frame and alt text were checked above, so
            // an empty area still gets those findings.
            if (const auto empty = emptiness(entry.geometry, area)) {
                add(FindingCode::EmptyArea, area, *empty);
                continue;
            }
            // Holds for a second default area as well. Only the first one is remembered, so every
            // later area names that one.
            if (firstDefault >= 0) {
                add(FindingCode::HiddenArea, area,
                    tr("Area %1 can never be clicked, since it comes after area %2, the default "
                       "area, which takes every click left: move it before area %2.")
                        .arg(area)
                        .arg(firstDefault + 1));
                continue;
            }
            if (entry.geometry.isRestOfPicture()) {
                firstDefault = i;
                // The default area takes part as a rectangle over the whole bounds, so it is
                // itself reported as hidden when the areas before it leave no pixel.
                shapes[i] = AreaRect{bounds.left(), bounds.top(), bounds.right(), bounds.bottom()};
                continue;
            }
            const AreaShape &shape = *entry.geometry.shape();
            const QList<int> key = shapeKey(shape);
            // The hash keeps the number of the first area with these numbers, and a repeat is not
            // entered. Of three equal areas 2, 5 and 7, both 5 and 7 therefore name area 2.
            if (const auto earlier = seen.constFind(key); earlier != seen.constEnd()) {
                add(FindingCode::SameArea, area,
                    tr("Area %1 has the same shape and numbers as area %2, which takes all its "
                       "clicks: delete it or move it.")
                        .arg(area)
                        .arg(*earlier));
                continue;
            }
            seen.insert(key, area);
            shapes[i] = normalised(shape);
        }
        const QList<AreaCover> covers = coverOf(shapes, bounds);
        for (int i = 0; i < covers.size(); ++i)
            reportCover(covers[i], i + 1, shapes[i]);
    }

    void reportCover(const AreaCover &cover, int area, const std::optional<AreaShape> &shape)
    {
        const QSize &picture = m_input.pictureSize;
        const bool pictureKnown = !picture.isEmpty();
        if (cover.outside == AreaCover::Outside::Wholly) {
            add(FindingCode::OutsidePicture, area,
                tr("Area %1 lies wholly outside the %2 picture: move it onto the picture or "
                   "delete it.")
                    .arg(area)
                    .arg(pictureText(picture)));
            // Nothing of the area is on the picture, so whether it is hidden there is not asked.
            return;
        }
        // Without a known picture size there is nothing to measure against, so no finding is made.
        // There is no return after this one: an area can lie partly outside and also have its
        // remaining pixels covered, which gives two findings.
        if (cover.outside == AreaCover::Outside::Partly && pictureKnown) {
            // percentOutside is filled in only for circles and polygons, so a rectangle gets a
            // sentence without a share.
            if (shape && std::holds_alternative<AreaRect>(*shape))
                add(FindingCode::OutsidePicture, area,
                    tr("Area %1 lies partly outside the %2 picture: move it onto the picture "
                       "or make it smaller.")
                        .arg(area)
                        .arg(pictureText(picture)));
            else
                add(FindingCode::OutsidePicture, area,
                    tr("About %1 % of area %2 lies outside the %3 picture: move it onto the "
                       "picture or make it smaller.")
                        .arg(cover.percentOutside)
                        .arg(area)
                        .arg(pictureText(picture)));
        }
        if (!cover.hidden)
            return;
        // The sentence names the covering area twice, and one arg call fills both places marked
        // %2.
        if (cover.coveredBy.size() == 1) {
            add(FindingCode::HiddenArea, area,
                tr("Area %1 can never be clicked, since area %2 covers it: move it before "
                   "area %2 or out from under it.")
                    .arg(area)
                    .arg(cover.coveredBy.first() + 1));
            return;
        }
        QStringList numbers;
        // Indexes become area numbers: 0 and 2 are shown as 1 and 3, joined with the words of the
        // list locale.
        for (int index : cover.coveredBy)
            numbers << QString::number(index + 1);
        add(FindingCode::HiddenArea, area,
            tr("Area %1 can never be clicked, since areas %2 cover it together: move it before "
               "them or out from under them.")
                .arg(area)
                .arg(listLocale().createSeparatedList(numbers)));
    }

    void checkLink(const AreaEntry &entry, int area)
    {
        if (entry.answers.noLink || !entry.answers.reference)
            return;
        const QString &reference = *entry.answers.reference;
        // The reference points into m_targets and stays good only until linkOf inserts again.
        // Nothing below does so; fileExists fills the other hash.
        const LinkTarget &target = linkOf(reference);
        switch (target.kind) {
        case LinkTarget::Kind::Elsewhere:
            // Counts areas, not different links: two areas with the same web address add 2,
            // although the reference is read once.
            ++m_check.linksNotLookedFor;
            return;
        case LinkTarget::Kind::File:
            // A folder passes as well as a file. Only the path is looked at here; a fragment on a
            // link to another file is not followed.
            if (!fileExists(target.path))
                add(FindingCode::MissingLink, area,
                    tr("Area %1 links to %2, which is not in the page's folder.")
                        .arg(area)
                        .arg(reference));
            return;
        // Fragments are judged only when the ids of the page were given; without them the link is
        // let through.
        case LinkTarget::Kind::ThisPage:
            // An empty fragment and "top" lead to the page's top, which is always there.
            if (!m_input.pageIds || target.fragment.isEmpty()
                || asciiLower(target.fragment) == u"top"_s)
                return;
            // Reference and fragment go into the sentence in one arg call. Put in one after the
            // other, an escape in the reference such as "#a%2Fb" would have its "%2" taken for a
            // place to fill.
            if (!m_input.pageIds->contains(target.fragment))
                add(FindingCode::MissingLink, area,
                    tr("Area %1 links to %2, but no element of the page has the id “%3”: "
                       "correct the link or give an element that id.")
                        .arg(area)
                        .arg(reference, target.fragment));
            return;
        }
    }

    void checkFrame(const AreaEntry &entry, int area)
    {
        const auto frame = targetOf(entry);
        // "_new" is reported, while a name without the leading underscore, such as "main", may be
        // a frame of the user's own.
        if (frame && frame->startsWith(u'_') && !isFrameKeyword(*frame))
            add(FindingCode::FrameName, area,
                tr("Area %1 opens in the frame “%2”, but a frame name starting with “_” must be "
                   "_blank, _self, _parent or _top: rename the frame.")
                    .arg(area)
                    .arg(*frame));
    }

    void checkAlt(const AreaEntry &entry, int area)
    {
        // An area with incomplete coordinates is left to the finding about its shape. One that is
        // complete but has no size is still checked here.
        if (m_input.settings.kind != PageKind::Html5 || entry.answers.noLink
            || (!entry.geometry.shape() && !entry.geometry.isRestOfPicture()))
            return;
        // Trimmed, so a text of nothing but blanks counts as none. Either of the two is enough.
        if (html5AreaAlt(entry).trimmed().isEmpty() && html5AreaTitle(entry).trimmed().isEmpty())
            add(FindingCode::AreaAlt, area,
                tr("Area %1 has neither alt text nor title, so a screen reader announces a link "
                   "without a name: give it a description, an alt text or a title.")
                    .arg(area));
    }

    // Many areas link to the same few pages: each reference is read once, and each file
    // looked for once.
    const LinkTarget &linkOf(const QString &reference)
    {
        // Keyed by the reference as written, so two spellings of one file are read separately and
        // meet again in m_files, by their whole path.
        auto known = m_targets.constFind(reference);
        if (known == m_targets.constEnd())
            known = m_targets.insert(reference, linkTarget(reference, m_folder, m_pageFile));
        return *known;
    }

    bool fileExists(const QString &path)
    {
        // A file that was not found is remembered too. The answer stands for the whole run, and a
        // later run looks again because it starts with an empty hash.
        auto known = m_files.constFind(path);
        if (known == m_files.constEnd())
            known = m_files.insert(path, QFileInfo::exists(path));
        return *known;
    }

    const MapCheckInput &m_input;
    QHash<QString, LinkTarget> m_targets;
    QHash<QString, bool> m_files;
    QString m_folder;
    // In forward slashes, the form linkTarget gives its paths, so that a link to the page's own
    // file is recognised.
    QString m_pageFile;
    MapCheck m_check;
};

} // namespace

MapCheck checkMap(const MapCheckInput &input)
{
    return Checker(input).run();
}

QString linksNotLookedForSentence(int count)
{
    // With no such links there is nothing to tell, so callers get an empty string rather than a
    // sentence about 0 links.
    if (count == 0)
        return {};
    // The count goes in as n, which fills "%n" and lets a translation choose its plural form.
    return tr("%n links that name a scheme, a server or the site's root were not looked for.",
              count);
}

} // namespace quillet
