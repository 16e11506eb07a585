// Writes the pages that check.mjs opens in a browser. Each page is made by Quillet's own Add
// and Generate commands with their prompts answered by ScriptedDialogs, beside a real PNG
// picture of known size and the files the pages link to. cases.json tells the browser
// checks what the user typed and chose, which is what the browser must show. Beside a few
// pages made by hand, it writes pages whose answers, names, toggles, colours and
// rectangles are drawn at random from hostile text; the seed makes them the same on every
// run.
// Usage: browser_writepages <directory> [seed]

#include "map/addareaentry.h"
#include "map/mapdocument.h"
#include "formats/generatepage.h"
#include "platform/gridcolors.h"
#include "platform/htmlescape.h"
#include "pagewriting.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <cstdio>

using namespace quillet;
using quillet::test::ScriptedDialogs;
using quillet::test::require;
using quillet::test::runWriter;
using quillet::test::writeFile;
using quillet::test::writePicture;

namespace {

constexpr int kPictureWidth = 240;
constexpr int kPictureHeight = 160;
// The frame set of the frames case: the map in one frame, the frame its areas name beside.
const QString kMapFrame = QStringLiteral("Map");
const QString kTargetFrame = QStringLiteral("Main");
// The random pages: how many, and the seed they are drawn from unless one is given.
constexpr int kRandomPages = 16;
constexpr quint32 kDefaultSeed = 1;

// The colour grid's cells by name, in the order of kGridColors.
enum Cell {
    Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
    Gray, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White,
};

struct Colours {
    Cell text, link, visitedLink, activeLink, background;
};

// One rectangle as the user enters it: the coordinates field, then the answers to the
// prompts that the toggles ask for.
struct Area {
    QString coordinates;
    QString description; // asked while hint1 is down
    QString reference;
    QString frameName;   // asked while Frames is down
    QString linkText;    // asked while ShowText is down
};

struct Case {
    QString name;
    QString pageFile;    // the output file name, in the directory
    QString pictureFile; // the picture selected in the file panel, in the directory
    QString mapName;
    QString title;
    AreaToggles toggles;
    bool border = false;
    bool retainPath = false;
    bool centred = false;
    Colours colours;
    QList<Area> areas;
    int deletedEntry = -1;             // deleted from the entry list once all areas are added
    QString targetFrame = kTargetFrame; // the frame beside the map, while Frames is down
};

// The descriptions most likely to break a quoted attribute or the status-bar script.
const QList<Area> kAwkwardDescriptions = {
    {"010,010,070,070", "Ann's corner", "ann.html", {}, "Ann"},
    {"090,010,150,070", "The \"quoted\" shop", "shop.html", {}, "Shop"},
    {"170,010,230,070", "C:\\maps\\new\\", "maps.html", {}, "Maps"},
    {"010,090,070,150", "Fish & Chips &amp; more", "fish.html", {}, "Fish"},
    {"090,090,150,150", "Typed &#39; as it is", "typed.html", {}, "Typed"},
    {"170,090,230,150", "Grüße aus Köln – Ærø, Œuvre", "koeln.html", {}, "Köln"},
};

QList<Case> cases()
{
    const AreaToggles initial{.hint1 = true, .frames = false, .showText = true};
    return {
        {.name = "default toggles",
         .pageFile = "default.html",
         .pictureFile = "picture.png",
         .mapName = "Navigate",
         .title = "Navigation page",
         .toggles = initial,
         .colours = {Black, Blue, Purple, Red, White},
         .areas = {{"010,010,100,050", "Home", "index.html", {}, "Home"},
                   {" 20, 90,110,140", "About us", "about.html", {}, "About"}}},
        {.name = "awkward descriptions",
         .pageFile = "descriptions.html",
         .pictureFile = "picture.png",
         .mapName = "Navigate",
         .title = "Descriptions",
         .toggles = initial,
         .colours = {Maroon, Green, Navy, Red, Silver},
         .areas = kAwkwardDescriptions},
        {.name = "frames",
         .pageFile = "frames.html",
         .pictureFile = "picture.png",
         .mapName = "Navigate",
         .title = "Frames",
         .toggles = {.hint1 = true, .frames = true, .showText = true},
         .colours = {Navy, Red, Maroon, Lime, Yellow},
         .areas = {{"010,010,100,070", "First", "first.html", kTargetFrame, "First"},
                   {"130,010,230,070", "Second", "second.html", kTargetFrame, "Second"}}},
        {.name = "no description",
         .pageFile = "nodescription.html",
         .pictureFile = "picture.png",
         .mapName = "Navigate",
         .title = "Quiet",
         .toggles = {.hint1 = false, .frames = false, .showText = true},
         .colours = {Olive, Purple, Teal, Blue, Aqua},
         .areas = {{"010,010,100,070", {}, "quiet.html", {}, "Quiet"}}},
        {.name = "centring on, border on",
         .pageFile = "centred.html",
         .pictureFile = "picture.png",
         .mapName = "#Middle",
         .title = "Centred",
         .toggles = initial,
         .border = true,
         .centred = true,
         .colours = {Lime, Fuchsia, Olive, Gray, Gray},
         .areas = {{"050,040,190,120", "The middle", "middle.html", {}, "Middle"}}},
        {.name = "RetainPath on, text links off",
         .pageFile = "retainpath.html",
         .pictureFile = "pictures/Karte.png",
         .mapName = "Navigate",
         .title = "Full path",
         .toggles = {.hint1 = true, .frames = false, .showText = false},
         .retainPath = true,
         .colours = {White, Blue, Purple, Red, Teal},
         .areas = {{"010,010,230,150", "Everything", "all.html", {}, {}}}},
        {.name = "three entries, one deleted",
         .pageFile = "deleted.html",
         .pictureFile = "picture.png",
         .mapName = "Navigate",
         .title = "Two of three",
         .toggles = initial,
         .colours = {Silver, Aqua, Fuchsia, Yellow, Black},
         .areas = {{"010,010,070,070", "One", "one.html", {}, "One"},
                   {"090,010,150,070", "Two", "two.html", {}, "Two"},
                   {"170,010,230,070", "Three", "three.html", {}, "Three"}},
         .deletedEntry = 1},
        {.name = "names with spaces and non-ASCII letters",
         .pageFile = "Seite für Gäste.html",
         .pictureFile = "Luftbild Straße.png",
         .mapName = "Plan Süd",
         .title = "Karte – Übersicht",
         .toggles = initial,
         .colours = {Yellow, Lime, Silver, Aqua, Maroon},
         .areas = {{"010,010,100,070", "Über uns", "Über uns.html", {}, "Über uns"},
                   {"130,010,230,070", "Zweite Seite", "zweite Seite é.html", {}, "Zweite é"}}},
        // One word outside ASCII in a page of ASCII is what a browser guessing the
        // character set reads wrong.
        {.name = "one word outside ASCII, one description empty",
         .pageFile = "oneword.html",
         .pictureFile = "picture.png",
         .mapName = "Navigate",
         .title = "Trip",
         .toggles = initial,
         .colours = {Navy, Red, Green, Fuchsia, Silver},
         .areas = {{"010,010,100,070", "São Paulo", "saopaulo.html", {}, "São Paulo"},
                   {"130,010,230,070", "", "blank.html", {}, "Blank"}}},
    };
}

// Pieces of text that have broken pages or would. These close quotes, escape, look like
// entities or end a script; the plain words among them leave room between the others.
const QStringList kAsciiPieces = {
    "Ann's", "\"quoted\"", "C:\\maps\\new\\", "\\'", "Fish & Chips", "&#39;", "&amp;",
    "</script>", "Home", "About us", "map", "Plan",
};
// These lie outside ASCII: letters, emoji, right-to-left text and a script line end.
const QStringList kWiderPieces = {
    "Café", "Köln", "São Paulo", "naïve", "Façade", "Ærø Œuvre",
    "日本語", "😀", "👩‍👩‍👧", "שלום", "مرحبا بكم", "one\u2028two",
};

// Draws pages from one seed: the same seed, the same pages.
class RandomPages {
public:
    explicit RandomPages(quint32 seed) : m_random(seed) {}

    // A page written with Add and Generate as a user might, all of its text hostile.
    Case page(int number)
    {
        Case c;
        // Half the pages are ASCII but for one or two pieces: among much ASCII, a few bytes
        // outside it are where a browser that guesses the character set goes wrong soonest.
        m_asciiOnly = chance(2);
        c.name = QStringLiteral("random page %1").arg(number);
        c.pageFile = QStringLiteral("random-%1.html").arg(number);
        c.toggles = {.hint1 = chance(2), .frames = chance(3), .showText = !chance(4)};
        c.border = chance(2);
        c.retainPath = chance(2);
        c.centred = chance(2);
        // Without RetainPath the page names the picture alone, so it must lie beside it.
        c.pictureFile = (c.retainPath && chance(2) ? QStringLiteral("pictures/") : QString())
                        + fileSafe(answer(1)) + QStringLiteral(".png");
        c.mapName = answer(1);
        c.title = answer(0);
        c.colours = distinctColours();
        c.targetFrame = answer(1);
        const AreaRect first = rect();
        const int count = 2 + int(m_random.bounded(3));
        for (int i = 0; i < count; ++i) {
            const AreaRect r = i == 0 ? first : i == 1 ? overlapping(first) : rect();
            const QString reference = QStringLiteral("r%1-%2 %3.html")
                                          .arg(number).arg(i).arg(fileSafe(answer(0)));
            const QString description = answer(0);
            // Half the link texts are the description, as the prompt proposes it.
            c.areas << Area{coordinatesText(r), description, reference, c.targetFrame,
                            chance(2) ? description : answer(0)};
        }
        if (m_asciiOnly)
            addWiderPieces(c, 1 + int(m_random.bounded(2)));
        return c;
    }

private:
    bool chance(int oneIn) { return m_random.bounded(oneIn) == 0; }

    const QString &piece(const QStringList &pool)
    {
        return pool[m_random.bounded(int(pool.size()))];
    }

    // From minimum to three pieces, joined by blanks.
    QString answer(int minimum)
    {
        QStringList pieces;
        for (int n = minimum + int(m_random.bounded(4 - minimum)); n > 0; --n)
            pieces << piece(!m_asciiOnly && chance(2) ? kWiderPieces : kAsciiPieces);
        return pieces.join(u' ');
    }

    // Puts pieces outside ASCII after answers that the page shows, one each; a link text
    // that is the description stays so.
    void addWiderPieces(Case &c, int count)
    {
        QList<QList<QString *>> shown = {{&c.title}, {&c.mapName}};
        for (Area &area : c.areas) {
            QList<QString *> texts;
            if (c.toggles.hint1)
                texts << &area.description;
            if (c.toggles.showText)
                texts << &area.linkText;
            if (texts.size() == 2 && area.linkText == area.description)
                shown << texts;
            else
                for (QString *text : texts)
                    shown << QList<QString *>{text};
        }
        for (int i = 0; i < count; ++i) {
            const QString &wider = piece(kWiderPieces);
            for (QString *text : shown[m_random.bounded(int(shown.size()))])
                *text += (text->isEmpty() ? QString() : QStringLiteral(" ")) + wider;
        }
    }

    // Leaves out what a URL or a path would take as its own, a colon for a scheme among
    // them: the name stays one file, reached by a relative URL.
    static QString fileSafe(QString text)
    {
        static const QRegularExpression special(QStringLiteral("[\\\\/#?%:]"));
        return text.remove(special);
    }

    Colours distinctColours()
    {
        QList<Cell> cells;
        for (int cell = Black; cell <= White; ++cell)
            cells << Cell(cell);
        // The first five places of a shuffle, drawn as Fisher and Yates do.
        for (int i = 0; i < 5; ++i)
            cells.swapItemsAt(i, i + int(m_random.bounded(int(cells.size()) - i)));
        return {cells[0], cells[1], cells[2], cells[3], cells[4]};
    }

    // Edges fall on multiples of 4 and sides are 4 more than a multiple of 8, so that the
    // centre of every rectangle, and every point the checks probe, lies on no edge.
    AreaRect rect()
    {
        const int width = 20 + 8 * int(m_random.bounded(7));
        const int height = 20 + 8 * int(m_random.bounded(5));
        const int left = 4 * int(m_random.bounded((kPictureWidth - 4 - width) / 4));
        const int top = 4 * int(m_random.bounded((kPictureHeight - 4 - height) / 4));
        return {left, top, left + width, top + height};
    }

    // A rectangle of the same size moved less than half its sides: each centre lies in
    // both, where the first in document order must win.
    AreaRect overlapping(const AreaRect &first)
    {
        const int dx = 4 * int(m_random.bounded(1, (first.right - first.left) / 8));
        const int dy = 4 * int(m_random.bounded(1, (first.bottom - first.top) / 8));
        const int shiftX = first.right + dx < kPictureWidth - 4 ? dx : -dx;
        const int shiftY = first.bottom + dy < kPictureHeight - 4 ? dy : -dy;
        return {first.left + shiftX, first.top + shiftY, first.right + shiftX,
                first.bottom + shiftY};
    }

    QRandomGenerator m_random;
    bool m_asciiOnly = false; // answers draw from kAsciiPieces alone
};

// A page that a link leads to, so that following it ends on a real document.
void writeLinkTarget(const QDir &dir, const QString &reference)
{
    writeFile(dir.filePath(reference),
              "<!DOCTYPE html><meta charset=\"utf-8\"><title>" + reference.toUtf8()
                  + "</title><p>" + reference.toUtf8() + "</p>\n");
}

// The frame set that a page with targets is shown in.
QString writeFrameSet(const QDir &dir, const Case &c)
{
    const QString name = QFileInfo(c.pageFile).completeBaseName() + "-frameset.html";
    writeLinkTarget(dir, "start.html");
    writeFile(dir.filePath(name),
              "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Frames</title>"
              "</head><frameset cols=\"50%,50%\"><frame name=\""
                  + kMapFrame.toUtf8() + "\" src=\"" + QUrl::toPercentEncoding(c.pageFile)
                  + "\"><frame name=\"" + escapeAttribute(c.targetFrame).toUtf8()
                  + "\" src=\"start.html\"></frameset></html>\n");
    return name;
}

QString cssColour(Cell cell)
{
    const ColorValue value = kGridColors[cell];
    return QStringLiteral("rgb(%1, %2, %3)")
        .arg(value & 0xFF)
        .arg(value >> 8 & 0xFF)
        .arg(value >> 16 & 0xFF);
}

QJsonValue orNull(bool present, const QString &value)
{
    return present ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// Adds every area as the Add command does, deletes the chosen entry as Delete does, and
// generates the page.
void generate(const QDir &dir, const Case &c)
{
    MapDocument map;
    for (const Area &area : c.areas) {
        ScriptedDialogs dialogs;
        if (c.toggles.hint1)
            dialogs.type(area.description);
        dialogs.type(area.reference);
        if (c.toggles.frames)
            dialogs.type(area.frameName);
        if (c.toggles.showText)
            dialogs.type(area.linkText);
        map.addEntry(
            addAreaEntry(AreaGeometry::fromCoordinatesText(area.coordinates), c.toggles, dialogs));
        require(dialogs.scriptDone(), c.name + ": Add asked fewer questions than expected");
    }
    map.deleteEntry(c.deletedEntry);

    PageInput input;
    input.picturePath = QDir::toNativeSeparators(dir.absoluteFilePath(c.pictureFile));
    input.outputFileName = dir.absoluteFilePath(c.pageFile);
    input.mapName = c.mapName;
    input.colors = {kGridColors[c.colours.text], kGridColors[c.colours.link],
                    kGridColors[c.colours.visitedLink], kGridColors[c.colours.activeLink],
                    kGridColors[c.colours.background]};
    input.entries = map.entries();
    input.retainPath = c.retainPath;
    input.border = c.border;
    input.showText = c.toggles.showText;

    ScriptedDialogs dialogs;
    dialogs.type(c.title);
    if (c.centred)
        dialogs.yes();
    else
        dialogs.no();
    const GenerateResult result = generatePage(input, dialogs);
    require(result.written && dialogs.scriptDone(), c.name + ": Generate refused");
}

// What the browser must show for the case, in terms of what the user typed and chose.
QJsonObject expectations(const Case &c, const QString &openFile)
{
    QJsonArray areas;
    QJsonArray links;
    for (qsizetype i = 0; i < c.areas.size(); ++i) {
        if (i == c.deletedEntry)
            continue; // its area and its text link are gone
        const Area &area = c.areas[i];
        // The none marker leaves the area without a target or a status text; the text
        // link names any frame typed.
        links.append(QJsonObject{{"text", "[" + area.linkText + "]"},
                                 {"href", area.reference},
                                 {"target", orNull(c.toggles.frames, area.frameName)}});
        areas.append(QJsonObject{
            {"coords", area.coordinates},
            {"href", area.reference},
            {"target", orNull(c.toggles.frames && area.frameName != kNoneMarker,
                              area.frameName)},
            {"description", orNull(c.toggles.hint1 && area.description != kNoneMarker,
                                   area.description)},
        });
    }
    return {
        {"name", c.name},
        {"page", c.pageFile},
        {"open", openFile},
        {"frame", orNull(c.toggles.frames, kMapFrame)},
        {"title", c.title},
        {"mapName", c.mapName.startsWith('#') ? c.mapName.mid(1) : c.mapName},
        {"border", c.border},
        {"centred", c.centred},
        {"colours", QJsonObject{{"background", cssColour(c.colours.background)},
                                {"text", cssColour(c.colours.text)},
                                {"link", cssColour(c.colours.link)},
                                {"visitedLink", cssColour(c.colours.visitedLink)},
                                {"activeLink", cssColour(c.colours.activeLink)}}},
        {"areas", areas},
        {"links", c.toggles.showText ? QJsonValue(links) : QJsonValue(QJsonValue::Null)},
    };
}

void writeAll(const QDir &dir, quint32 seed)
{
    QList<Case> all = cases();
    RandomPages random(seed);
    for (int number = 1; number <= kRandomPages; ++number)
        all << random.page(number);
    QJsonArray written;
    QSet<QString> references;
    for (const Case &c : all) {
        writePicture(dir.filePath(c.pictureFile), {kPictureWidth, kPictureHeight},
                     {0, 100, kPictureWidth, 60}, {150, 20, 50, 50});
        QSet<QString> own;
        for (const Area &area : c.areas) {
            own << area.reference;
            writeLinkTarget(dir, area.reference);
        }
        // A link that one case follows must not be one that another expects unvisited.
        require(!references.intersects(own), c.name + ": links to a file of another case");
        references += own;
        generate(dir, c);
        const QString openFile = c.toggles.frames ? writeFrameSet(dir, c) : c.pageFile;
        written.append(expectations(c, openFile));
    }
    const QJsonObject manifest{
        {"seed", qint64(seed)},
        {"picture", QJsonObject{{"width", kPictureWidth}, {"height", kPictureHeight}}},
        {"cases", written},
    };
    writeFile(dir.filePath("cases.json"), QJsonDocument(manifest).toJson());
}

} // namespace

int main(int argc, char *argv[])
{
    bool seedRead = true;
    const quint32 seed = argc == 3 ? QByteArray(argv[2]).toUInt(&seedRead) : kDefaultSeed;
    if (argc < 2 || argc > 3 || !seedRead) {
        std::fprintf(stderr, "usage: %s <directory> [seed]\n", argv[0]);
        return 2;
    }
    return runWriter(argv[0], [&] { writeAll(QDir(QString::fromLocal8Bit(argv[1])), seed); });
}
