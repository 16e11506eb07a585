// Writes, for each picture name in a table of names a file system allows but a URL reads
// otherwise, both kinds of page with the full-path toggle up and down, each beside its
// picture. Each page is made by Quillet's own Add and Generate commands with their
// prompts answered by ScriptedDialogs. cases.json tells picturecheck.mjs which pages to
// open and which picture each must show.
// Usage: browser_writepicturepages <directory>

#include "map/addareaentry.h"
#include "formats/generatepage.h"
#include "pagewriting.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace quillet;
using quillet::test::ScriptedDialogs;
using quillet::test::require;
using quillet::test::runFolderWriter;
using quillet::test::writeFile;
using quillet::test::writePicture;

namespace {

// A picture's path under its case's folder, and what makes it hard to reach.
struct PictureName {
    QString what;
    QString path;
};

const QList<PictureName> kNames = {
    {"a plain name", "plan.png"},
    {"a hash", "Plan #2.png"},
    {"a question mark", "what?.png"},
    {"a percent escape that is part of the name", "100%25.png"},
    {"an escaped slash that is part of the name", "a%2Fb.png"},
    {"a name that reads as a scheme", "a:b.png"},
    {"a drive letter's colon", "C:x.png"},
    {"a backslash", "a\\b.png"},
    {"a tab", "a\tb.png"},
    {"a line break", "a\nb.png"},
    {"blanks at either end", " a b.png "},
    {"blanks and letters outside ASCII", "Luftbild Straße – Köln 😀.png"},
    {"a folder with a hash", "Plan #2/picture.png"},
};

struct Page {
    QString name;
    QString file; // the page, beside its picture
    QString picture;
};

// The page of one name, kind and toggle, made as the window would make it: one area
// added, then Generate with its questions answered.
Page generate(const QDir &dir, int number, const PictureName &name, PageKind kind,
              bool retainPath)
{
    const QString picture = dir.filePath(QStringLiteral("case-%1/").arg(number) + name.path);
    const QString pageFile = QFileInfo(picture).dir().filePath(
        QStringLiteral("%1-%2.html")
            .arg(kind == PageKind::Html5 ? "html5" : "classic", retainPath ? "path" : "name"));
    PageInput input;
    input.picturePath = QDir::toNativeSeparators(picture);
    input.outputFileName = pageFile;
    input.mapName = QStringLiteral("Navigate");
    input.retainPath = retainPath;
    input.kind = kind;
    input.html5 = {.lang = QStringLiteral("en"),
                   .pictureSize = QImageReader(picture).size(),
                   .scaleWithPicture = false};
    ScriptedDialogs add;
    add.type(QStringLiteral("index.html"));
    input.entries << addAreaEntry(AreaGeometry({10, 10, 100, 50}), AreaToggles{}, add);

    ScriptedDialogs dialogs;
    dialogs.type(QStringLiteral("Picture")).no();
    const QString what = QStringLiteral("%1, %2 page, full path %3")
                             .arg(name.what, kind == PageKind::Html5 ? "HTML5" : "classic",
                                  retainPath ? "down" : "up");
    require(add.scriptDone() && generatePage(input, dialogs).written && dialogs.scriptDone(),
            what + ": Generate refused");
    return {what, dir.relativeFilePath(pageFile), dir.relativeFilePath(picture)};
}

void writeAll(const QDir &dir)
{
    QJsonArray pages;
    for (int number = 0; number < kNames.size(); ++number) {
        const PictureName &name = kNames[number];
        writePicture(dir.filePath(QStringLiteral("case-%1/").arg(number) + name.path),
                     {120, 80}, {0, 50, 120, 30}, {80, 10, 20, 20});
        for (const PageKind kind : {PageKind::Classic, PageKind::Html5}) {
            for (const bool retainPath : {false, true}) {
                const Page page = generate(dir, number, name, kind, retainPath);
                pages.append(QJsonObject{
                    {"name", page.name}, {"page", page.file}, {"picture", page.picture}});
            }
        }
    }
    writeFile(dir.filePath("cases.json"), QJsonDocument(QJsonObject{{"pages", pages}}).toJson());
}

} // namespace

int main(int argc, char *argv[])
{
    return runFolderWriter(argc, argv, writeAll);
}
