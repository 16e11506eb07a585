// The whole parse and the tag-by-tag pass read the same page from the same bytes: the same
// map, name, texts, colours and row of links, or the same message.

#include "page/html5page.h"
#include "page/pageassembly.h"
#include "pagereader/pagereader.h"
#include "platform/error.h"
#include "readpageprint.h"
#include "typedentry.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

// What a pass makes of the page: the page, or the message it was refused with.
struct Outcome {
    // Set when the pass read the page, with refusal left empty; without a value, refusal holds the
    // message.
    std::optional<ReadPage> page;
    QString refusal;

    // Compares both members, so two refusals agree only when their messages are the same.
    bool operator==(const Outcome &) const = default;
};

Outcome outcomeOf(bool tagByTag, const QString &html)
{
    try {
        // Both passes get the same file name, so a message that mentions it cannot differ for that
        // reason.
        ReadPage page = tagByTag ? readPageTagByTag(html, u"page.html"_s)
                                 : readPage(html, u"page.html"_s);
        page.readTagByTag = false; // the one thing that tells the passes apart
        return {std::move(page), {}};
    } catch (const Error &error) {
        return {std::nullopt, error.message()};
    }
}

QString describe(const Outcome &outcome)
{
    if (!outcome.page)
        return u"refused: "_s + outcome.refusal;
    const ReadPage &page = *outcome.page;
    QStringList areas;
    for (const ReadArea &area : page.areas) {
        // The text comes as an array the caller owns, so it is copied into a QString and then
        // freed with delete[].
        char *text = toString(area);
        areas << QString::fromUtf8(text);
        delete[] text;
    }
    const auto colour = [](const std::optional<ColorValue> &value) {
        return value ? QString::number(*value, 16) : u"none"_s;
    };
    // The first arg call fills %1 to %5 together, and each later call fills the lowest number
    // still left. The calls must therefore stay in the order of the numbers, from %6 for the row
    // to %11 for the areas.
    return u"map \"%1\" title \"%2\" image %3 alt %4 border %5 row %6 centred %7 kind %8 "
           "scaled %9 colours %10 areas:\n  %11"_s
        .arg(page.mapName, page.title, quillet::describe(page.imageSource),
             quillet::describe(page.imageAlt), page.border ? QString::number(*page.border) : u"none"_s)
        .arg(page.hasTextLinkRow)
        .arg(page.centred)
        .arg(int(page.kind))
        .arg(page.scaleWithPicture)
        .arg(QStringList{colour(page.background), colour(page.text), colour(page.link),
                         colour(page.visitedLink), colour(page.activeLink)}
                 .join(u' '))
        .arg(areas.join(u"\n  "_s));
}

// Whether the passes agree on html; where they do not, says how.
bool passesAgree(const QString &html)
{
    const Outcome whole = outcomeOf(false, html);
    const Outcome tagByTag = outcomeOf(true, html);
    if (whole == tagByTag)
        return true;
    // Without noquote the quotes and line ends in the markup would be printed escaped; as it is,
    // the page can be copied into a row of passesAgree_data.
    qWarning().noquote() << u"The passes disagree on\n"_s + html + u"\nwhole parse: "_s
                                + describe(whole) + u"\ntag by tag: "_s + describe(tagByTag);
    return false;
}

// Builds a page with the program's own assembler for the kind. The entries hold accents, both
// kinds of quote and ready-made markup, so the passes also have to agree on how these are written.
// The lines are joined, so no line end follows the last.
QString programPage(PageKind kind)
{
    PageInput input;
    input.picturePath = u"/pages/plan.png"_s;
    input.mapName = u"Plan"_s;
    input.showText = true;
    input.kind = kind;
    input.entries = {
        test::typedEntry(u"010,010,100,050"_s, {u"Home"_s, u"index.html"_s, u"Main"_s,
                                               u"<b>Home</b> &amp; more"_s},
                         {true, true, true}),
        test::typedEntry(u"120,010,200,050"_s, {u"Café 'Ann'"_s, u"caf\"e.html"_s, u"#"_s,
                                               u"Café"_s},
                         {true, true, true})};
    const PageAnswers answers{u"Plan – <Café>"_s, true};
    return (kind == PageKind::Html5 ? assembleHtml5Page(input, answers, {})
                                    : assemblePage(input, answers))
        .join(u"\r\n"_s);
}

// The pages the fuzzing below starts from: the program's own of either kind, and pages as
// other tools and hand editors write them.
QStringList seedPages()
{
    QStringList seeds = {programPage(PageKind::Classic), programPage(PageKind::Html5)};
    const QDir data(QStringLiteral(PAGE_DATA));
    // Sorting by name keeps the order of the seeds fixed. The fuzzing picks seeds by index, so
    // adding, removing or renaming a data page changes which pages its rounds make.
    for (const QString &name : data.entryList({u"*.html"_s}, QDir::Files, QDir::Name)) {
        QFile file(data.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            seeds << QString::fromUtf8(file.readAll());
    }
    seeds << u"<html><body bgcolor=navy><center><img src=pic.png usemap=#m border=2>"
             "<map name=m><area shape=circle coords=5,5,5 href=a.html title=A>"
             "<area shape=poly coords=1,1,9,1,5,9 href=b.html alt=B></map>\r\n<br><p>\r\n"
             "<A HREF=\"a.html\">[A]</A>\r\n - <A HREF=\"b.html\">[B]</A></center></body></html>"_s
          << u"<style>body { color: teal; text-align: center }</style><table><tr><td>"
             "<img src=t.gif usemap=#t></td><td><map name=t><div><area coords=1,2,30,40 "
             "href=a.html onmouseover=\"window.status='Go';return true\"></div></map></td></tr>"
             "</table><nav><a href=a.html>Go</a></nav>"_s;
    return seeds;
}

// Pieces that move the parser between its modes, put into the seeds at random places.
const QStringList kPieces = {
    u"<div>"_s, u"</div>"_s, u"<p>"_s, u"</p>"_s, u"<a href=x>"_s, u"</a>"_s, u"<b>"_s,
    u"</b>"_s, u"<table>"_s, u"<tr><td>"_s, u"</table>"_s, u"<select>"_s, u"</select>"_s,
    u"<option>"_s, u"<frameset>"_s, u"<frame>"_s, u"<noframes>"_s, u"<template>"_s,
    u"</template>"_s, u"<svg>"_s, u"</svg>"_s, u"<math>"_s, u"<map name=z>"_s, u"</map>"_s,
    u"<area coords=3,3,4,4 href=z>"_s, u"<img usemap=#z>"_s, u"<body text=red>"_s,
    u"<html bgcolor=blue>"_s, u"<head>"_s, u"<title>"_s, u"</title>"_s, u"<script>"_s,
    u"</script>"_s, u"<!--"_s, u"-->"_s, u"<textarea>"_s, u"<plaintext>"_s, u"<br>"_s,
    u"<center>"_s, u"<nav>"_s, u"<li>"_s, u"<form>"_s, u"<button>"_s, u"\""_s, u"'"_s,
    u"<"_s, u">"_s, u"&amp;"_s, u"<div/>"_s, u"<span>"_s, u"<font>"_s, u"<nobr>"_s,
};

} // namespace

class BothPasses : public QObject {
    Q_OBJECT

private slots:
    void passesAgree_data();
    void passesAgree();
    void passesAgreeOnEveryEndOfTheSeeds();
    void passesAgreeOnFuzzedSeeds();
};

void BothPasses::passesAgree_data()
{
    QTest::addColumn<QString>("html");

    // A complete picture and map, joined to many of the rows so that there is something to find
    // besides the odd markup.
    const QString map = u"<img src=p.gif usemap=#m><map name=m><area coords=1,2,3,4 href=a "
                        "title=A></map>"_s;
    // HTML's parsing rules ignore tags such as img and map inside a frameset, so a pass that
    // looked at tags alone would find a map here that the other does not.
    QTest::newRow("a map inside a frameset") << u"<frameset><frame src=x>"_s + map;
    QTest::newRow("a map after a frameset") << u"<frameset></frameset>"_s + map;
    QTest::newRow("a map inside a select") << u"<select><option>"_s + map + u"</select>"_s;
    QTest::newRow("a map's name inside a select")
        << u"<select><map name=s><area coords=1,2,3,4 href=a></map></select>"
           "<map name=t><area coords=5,6,7,8 href=b></map><img usemap=#t>"_s;
    // By the HTML rules a tag cut off by the end of the file makes no element, so the second area
    // must not count in one pass alone.
    QTest::newRow("a file ending inside a tag")
        << u"<map name=m><area coords=1,2,3,4 href=a><area coords=5,6,7,8 href=b"_s;
    QTest::newRow("a file ending inside an attribute value")
        << u"<map name=m><area coords=1,2,3,4 href=a><area coords=\"5,6,7,8 href=b>"_s;
    // The closing div also closes the map, so the row of links stands outside it. In the next row
    // nothing closes the map and the links fall inside.
    QTest::newRow("an unclosed map inside a div, and its row of links")
        << u"<div><img src=p.gif usemap=#m><map name=m><area coords=1,2,3,4 href=a></div>"
           "<br><p><a href=a>[A]</a>"_s;
    QTest::newRow("an unclosed map, the row inside it")
        << u"<map name=m><area coords=1,2,3,4 href=a>\r\n<br><p>\r\n<a href=a>[A]</a>"_s;
    QTest::newRow("a map inside a template")
        << u"<template><map name=m><area coords=1,2,3,4 href=a></map></template>"_s + map;
    QTest::newRow("a map inside svg") << u"<svg><map name=q><area coords=1,2,3,4></map></svg>"_s
                                             + map;
    QTest::newRow("a title in the body and one in svg")
        << u"<body><svg><title>S</title></svg><title>T</title>"_s + map;
    // A second body tag only adds attributes the first lacks: the background becomes navy, while
    // the text stays red and not blue.
    QTest::newRow("a second body's colours merge into the first")
        << u"<body text=red><body bgcolor=navy text=blue>"_s + map;
    QTest::newRow("a body inside a table") << u"<table><body link=green>"_s + map;
    // Markup that may not stand directly in a table is moved in front of it, so the map ends up
    // outside the table it was written in.
    QTest::newRow("a map in a table's foster parent")
        << u"<table><tr><map name=m><area coords=1,2,3,4 href=a></map><td>x</table>"_s;
    QTest::newRow("link text with misnested formatting")
        << map + u"\r\n<br><p>\r\n<a href=a>[<b><i>A</b></i>]</a>"_s;
    QTest::newRow("link text with a block inside")
        << map + u"\r\n<br><p>\r\n<a href=a>[<div>A</div>]</a>"_s;
    // A link cannot hold another, so the second a tag closes the first: "[" belongs to the first
    // link, "A" to the second, and "]" to neither.
    QTest::newRow("an anchor inside an anchor")
        << map + u"\r\n<br><p>\r\n<a href=a>[<a href=b>A</a>]</a>"_s;
    // After plaintext everything up to the end is text, so the map tag that follows is no tag.
    QTest::newRow("a plaintext before the end") << map + u"<plaintext><map name=n>"_s;
    QTest::newRow("areas outside any map") << u"<area coords=1,2,3,4><map name=m></map>"_s;
}

void BothPasses::passesAgree()
{
    QFETCH(QString, html);
    // The leading :: picks the free function; the bare name would mean this slot, which takes no
    // argument.
    QVERIFY(::passesAgree(html));
}

// A file may end anywhere: inside a tag, an attribute value, a comment or a script.
void BothPasses::passesAgreeOnEveryEndOfTheSeeds()
{
    for (const QString &seed : seedPages()) {
        // Cuts the seed after 0, 7, 14 and so on characters, beginning with the empty page; a seed
        // of 20 characters is read at 0, 7 and 14. Each cut is read by both passes from its start,
        // so a smaller step costs time quickly.
        for (qsizetype end = 0; end <= seed.size(); end += 7) {
            QVERIFY(::passesAgree(seed.left(end)));
        }
    }
}

// The seeds with pieces of markup put in at random places, the same ones on every run.
void BothPasses::passesAgreeOnFuzzedSeeds()
{
    // The fixed seed makes a failing page come back on the next run. An added or removed draw, or
    // a change in the number of seeds or pieces, gives other pages from there on.
    QRandomGenerator random(20250105);
    const QStringList seeds = seedPages();
    for (int round = 0; round < 1500; ++round) {
        QString html = seeds[random.bounded(int(seeds.size()))];
        const int changes = 1 + random.bounded(4);
        for (int i = 0; i < changes; ++i) {
            // The 1 added lets a piece go after the last character: 10 characters give positions 0
            // to 10. The size is taken anew for each change, so a piece can land inside an earlier
            // one.
            const qsizetype at = random.bounded(int(html.size()) + 1);
            html.insert(at, kPieces[random.bounded(int(kPieces.size()))]);
        }
        QVERIFY(::passesAgree(html));
    }
}

QTEST_GUILESS_MAIN(BothPasses)
#include "tst_bothpasses.moc"
