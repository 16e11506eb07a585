// Writes HTML5 pages for the validator and the browser checks. Each page is made by
// Quillet's own Add and Generate commands with their prompts answered by ScriptedDialogs,
// beside a real PNG picture and the files the pages link to. cases.json tells
// html5check.mjs what the user typed and chose.
// Usage: browser_writehtml5pages <directory>

#include "map/addareaentry.h"
#include "formats/generatepage.h"
#include "pagewriting.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>


using namespace quillet;
using quillet::test::ScriptedDialogs;
using quillet::test::require;
using quillet::test::runFolderWriter;
using quillet::test::writeFile;
using quillet::test::writePicture;

namespace {

constexpr int kPictureWidth = 480;
constexpr int kPictureHeight = 320;
const QString kPictureFile = QStringLiteral("picture.png");

// One rectangle as the user enters it: the coordinates field, then the answers to the
// prompts that the toggles ask for.
struct Area {
    QString coordinates;
    QString description; // asked while hint1 is down
    QString reference;
    QString frameName;   // asked while Frames is down
    QString linkText;    // asked while ShowText is down
    bool noLink = false; // set afterwards, as the area's properties box sets it
};

struct Case {
    QString name;
    QString pageFile;
    QString mapName;
    QString title;
    AreaToggles toggles;
    bool border = false;
    bool centred = false;
    bool scaled = false;
    QList<Area> areas;
};

const AreaToggles kDescriptionsAndLinks{.hint1 = true, .frames = false, .showText = true};

QList<Case> cases()
{
    return {
        {.name = "default toggles",
         .pageFile = "default.html",
         .mapName = "Navigate",
         .title = "Navigation page",
         .toggles = kDescriptionsAndLinks,
         .areas = {{"020,020,200,100", "Home", "index.html", {}, "Home"},
                   {"240,020,460,100", "About us", "about.html", {}, "About"}}},
        {.name = "hostile answers, border and centring",
         .pageFile = "hostile.html",
         .mapName = "#Plan",
         .title = "<script>alert(\"Ann's\")</script> & &#39;",
         .toggles = kDescriptionsAndLinks,
         .border = true,
         .centred = true,
         .areas = {{"020,020,140,140", "Ann's \"corner\" & more", "Ann's \"corner\" & <b>.html",
                    {}, "<b>Ann</b>"},
                   {"180,020,300,140", "</script><script>alert(1)</script>", "script.html", {},
                    "&#39;"},
                   {"340,020,460,140",
                    QString::fromUtf8("Gr\u00fc\u00dfe aus K\u00f6ln \U0001F600"),
                    QString::fromUtf8("K\u00f6ln \U0001F600.html"), {},
                    QString::fromUtf8("K\u00f6ln")},
                   {"020,180,460,300", "Search", "search.html?q=a b&lang=de#top", {},
                    "Search"}}},
        {.name = "scaled, border, centred, text links off",
         .pageFile = "scaled.html",
         .mapName = "Scaled",
         .title = "Scaled",
         .toggles = {.hint1 = false, .frames = false, .showText = false},
         .border = true,
         .centred = true,
         .scaled = true,
         .areas = {{"020,020,200,140", {}, "left.html", {}, {}},
                   {"280,160,460,300", {}, "right page.html", {}, {}}}},
        {.name = "scaled with frames and text links",
         .pageFile = "framesscaled.html",
         .mapName = QString::fromUtf8("Karte-S\u00fcd"),
         .title = QString::fromUtf8("Karte \u2013 \u00dcbersicht"),
         .toggles = {.hint1 = true, .frames = true, .showText = true},
         .scaled = true,
         .areas = {{"020,020,200,140", QString::fromUtf8("\u00dcber uns"),
                    QString::fromUtf8("\u00dcber uns.html"), "#", QString::fromUtf8("\u00dcber")},
                   {"280,020,460,140", "Second", "second.html", "Main", "Second"},
                   {"100,   ,300,300", "Unfinished", "unfinished.html", "#", "Unfinished"}}},
        // Answers that once made the page invalid or left things unnamed.
        {.name = "a map name with a blank, an empty title, corners reversed, no width, "
                 "an area that links nowhere",
         .pageFile = "invalid.html",
         .mapName = QString::fromUtf8("Plan S\u00fcd"),
         .title = "",
         .toggles = kDescriptionsAndLinks,
         .areas = {{"200,140,020,020", "Reversed", "reversed.html", {}, "Reversed"},
                   {"300,140,240,020", "Left and right", "leftright.html", {}, "Left right"},
                   {"300,160,460,300", "Top and bottom", "topbottom.html", {}, "Top bottom"},
                   {"400,020,400,100", "A column", "column.html", {}, "Column"},
                   {"040,200,200,200", "A row", "row.html", {}, "Row"},
                   {"020,240,200,300", "Nowhere", "nowhere.html", {}, "Nowhere", true}}},
        {.name = "white space alone in every text, an empty map name",
         .pageFile = "blank.html",
         .mapName = "",
         .title = QString::fromUtf8(" \u00a0\t"),
         .toggles = kDescriptionsAndLinks,
         .areas = {{"020,020,140,140", " ", "space.html", {}, " "},
                   {"180,020,300,140", QString::fromUtf8("\u00a0"), "nbsp.html", {},
                    QString::fromUtf8("\u00a0\u00a0")},
                   {"340,020,460,140", "\t", "tab.html", {}, "\t"},
                   {"020,180,140,300", QString::fromUtf8("\u2028"), "line.html", {},
                    QString::fromUtf8("\u2028")},
                   {"180,180,300,300", QString::fromUtf8("\u2029"), "paragraph.html", {},
                    QString::fromUtf8("\u2029")},
                   {"340,180,460,300", QString::fromUtf8(" \u00a0\t\u2028\u2029"),
                    "all.html", {}, "Typed"}}},
        {.name = "a map name of leading hashes and Unicode blanks, a title of 80 characters",
         .pageFile = "unicodename.html",
         .mapName = QString::fromUtf8("##Plan\u00a0S\u00fcd\u2028Nord\u2029x"),
         .title = QString(80, u't'),
         .toggles = kDescriptionsAndLinks,
         .areas = {{"020,020,200,140", "Hall", "hall.html", {}, "Hall"},
                   {"240,160,460,300", "Yard", "yard.html", {}, "Yard"}}},
        {.name = "a hash alone for the map name, scaled",
         .pageFile = "hashscaled.html",
         .mapName = "#",
         .title = "Hash",
         .toggles = kDescriptionsAndLinks,
         .scaled = true,
         .areas = {{"460,300,280,160", "Reversed", "hashreversed.html", {}, "Reversed"},
                   {"020,020,200,140", "", "hashempty.html", {}, ""}}},
    };
}

// A text a screen reader reads as nothing.
bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The file a reference leads to: the reference up to its query or fragment.
QString fileOf(const QString &reference)
{
    const qsizetype end = reference.indexOf(QRegularExpression("[?#]"));
    return end < 0 ? reference : reference.left(end);
}

// A valid page that a link leads to, so that following it ends on a real document.
void writeLinkTarget(const QDir &dir, const QString &reference)
{
    writeFile(dir.filePath(fileOf(reference)),
              "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
              "<title>Destination</title>\n</head>\n<body>\n<p>Destination</p>\n</body>\n"
              "</html>\n");
}

// Adds every area as the Add command does and generates the page as the window would,
// with the picture's size read from the file.
void generate(const QDir &dir, const Case &c)
{
    PageInput input;
    input.picturePath = QDir::toNativeSeparators(dir.absoluteFilePath(kPictureFile));
    input.outputFileName = dir.absoluteFilePath(c.pageFile);
    input.mapName = c.mapName;
    input.border = c.border;
    input.showText = c.toggles.showText;
    input.kind = PageKind::Html5;
    input.html5 = {.lang = QStringLiteral("en"),
                   .pictureSize = QImageReader(input.picturePath).size(),
                   .scaleWithPicture = c.scaled};
    for (const Area &area : c.areas) {
        ScriptedDialogs dialogs;
        if (c.toggles.hint1)
            dialogs.type(area.description);
        dialogs.type(area.reference);
        if (c.toggles.frames)
            dialogs.type(area.frameName);
        if (c.toggles.showText)
            dialogs.type(area.linkText);
        AreaEntry entry = addAreaEntry(AreaGeometry::fromCoordinatesText(area.coordinates),
                                       c.toggles, dialogs);
        entry.answers.noLink = area.noLink;
        input.entries << entry;
        require(dialogs.scriptDone(), c.name + ": Add asked fewer questions than expected");
    }

    ScriptedDialogs dialogs;
    dialogs.type(c.title);
    c.centred ? dialogs.yes() : dialogs.no();
    require(generatePage(input, dialogs).written && dialogs.scriptDone(),
            c.name + ": Generate refused");
}

// What the browser must show for the case, in terms of what the user typed and chose.
QJsonObject expectations(const Case &c)
{
    QJsonArray areas;
    for (const Area &area : c.areas) {
        const QString file = fileOf(area.reference);
        // Named by what was typed, falling back past every text that names nothing.
        const QString name = c.toggles.hint1 && !isBlank(area.description) ? area.description
                             : isBlank(area.reference)                     ? area.coordinates
                                                                           : area.reference;
        areas.append(QJsonObject{
            {"coordinates", area.coordinates},
            {"inMap", rectOf(area.coordinates).has_value()},
            {"link", !area.noLink},
            {"name", name},
            {"linkName", isBlank(area.linkText) ? name : area.linkText},
            {"file", file},
            {"rest", area.reference.mid(file.size())},
            {"target", c.toggles.frames && area.frameName != "#" ? QJsonValue(area.frameName)
                                                                 : QJsonValue()},
        });
    }
    QString mapName = c.mapName;
    while (mapName.startsWith('#'))
        mapName.remove(0, 1);
    return {{"name", c.name},
            {"page", c.pageFile},
            {"title", isBlank(c.title) ? kPictureFile : c.title},
            {"pictureName", isBlank(mapName) ? kPictureFile : mapName},
            {"textLinks", c.toggles.showText},
            {"scaled", c.scaled},
            {"areas", areas}};
}

void writeAll(const QDir &dir)
{
    writePicture(dir.filePath(kPictureFile), {kPictureWidth, kPictureHeight},
                 {0, 160, kPictureWidth, 160}, {300, 40, 100, 100});
    QJsonArray written;
    for (const Case &c : cases()) {
        for (const Area &area : c.areas)
            writeLinkTarget(dir, area.reference);
        generate(dir, c);
        written.append(expectations(c));
    }
    const QJsonObject manifest{
        {"picture", QJsonObject{{"width", kPictureWidth}, {"height", kPictureHeight}}},
        {"cases", written},
    };
    writeFile(dir.filePath("cases.json"), QJsonDocument(manifest).toJson());
}

} // namespace

int main(int argc, char *argv[])
{
    return runFolderWriter(argc, argv, writeAll);
}
