// Writes the pages that check.mjs opens in a browser. Each page is made by Quillet's own Add
// and Generate commands with their prompts answered by ScriptedDialogs, beside a real PNG
// picture of known size and the files the pages link to. cases.json tells the browser
// checks what the user typed and chose, which is what the browser must show.
// Usage: browser_writepages <directory>

#include "map/addareaentry.h"
#include "map/mapdocument.h"
#include "page/generatepage.h"
#include "platform/gridcolors.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QUrl>

#include <cstdio>
#include <exception>
#include <stdexcept>

using namespace quillet;
using quillet::test::ScriptedDialogs;

namespace {

constexpr int kPictureWidth = 240;
constexpr int kPictureHeight = 160;
// The frame set of the frames case: the map in one frame, the frame its areas name beside.
const QString kMapFrame = QStringLiteral("Map");
const QString kTargetFrame = QStringLiteral("Main");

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
    int deletedEntry = -1; // deleted from the entry list once all areas are added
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
    };
}

void require(bool condition, const QString &what)
{
    if (!condition)
        throw std::runtime_error(what.toStdString());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
            "cannot write " + path);
}

void writePicture(const QString &path)
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    picture.fill(QColor(0x00, 0x80, 0x00));
    QPainter painter(&picture);
    painter.fillRect(0, 100, kPictureWidth, 60, QColor(0x00, 0x00, 0xFF));
    painter.fillRect(150, 20, 50, 50, QColor(0xFF, 0xFF, 0x00));
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    require(picture.save(path, "PNG"), "cannot write the picture " + path);
}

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
                  + "\"><frame name=\"" + kTargetFrame.toUtf8()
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
        map.addEntry(addAreaEntry(area.coordinates, c.toggles, dialogs));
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
        const QJsonValue target = orNull(c.toggles.frames, area.frameName);
        links.append(QJsonObject{{"text", "[" + area.linkText + "]"},
                                 {"href", area.reference},
                                 {"target", target}});
        areas.append(QJsonObject{
            {"coords", area.coordinates},
            {"href", area.reference},
            {"target", target},
            {"description", orNull(c.toggles.hint1, area.description)},
        });
    }
    return {
        {"name", c.name},
        {"open", openFile},
        {"frame", orNull(c.toggles.frames, kMapFrame)},
        {"title", c.title},
        {"mapName", c.mapName.startsWith('#') ? c.mapName.mid(1) : c.mapName},
        {"border", c.border},
        {"centred", c.centred},
        {"colours", QJsonObject{{"background", cssColour(c.colours.background)},
                                {"text", cssColour(c.colours.text)},
                                {"link", cssColour(c.colours.link)}}},
        {"areas", areas},
        {"links", c.toggles.showText ? QJsonValue(links) : QJsonValue(QJsonValue::Null)},
    };
}

void writeAll(const QDir &dir)
{
    QJsonArray written;
    for (const Case &c : cases()) {
        writePicture(dir.filePath(c.pictureFile));
        for (const Area &area : c.areas)
            writeLinkTarget(dir, area.reference);
        generate(dir, c);
        const QString openFile = c.toggles.frames ? writeFrameSet(dir, c) : c.pageFile;
        written.append(expectations(c, openFile));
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    try {
        writeAll(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
