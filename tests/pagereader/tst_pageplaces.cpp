// What the map check needs of a page beyond its map: what a link's fragment can lead to,
// and the names of the other maps.

#include "pagereader/pagemap.h"
#include "pagereader/pagereader.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace quillet;

class TestPagePlaces : public QObject {
    Q_OBJECT
private slots:
    void aPageKnowsItsIdsAndOtherMaps();
    void eachEntryKnowsItsArea();
};

void TestPagePlaces::aPageKnowsItsIdsAndOtherMaps()
{
    // The image asks for #m, and the map that answers to it has an id but no name, so the reader
    // has to match either. Maps with other names stand before and after it, so taking simply the
    // first or the last map would fail.
    std::optional<SourcePlaces> places;
    const ReadPage page = readPage(u"<html><body id=\"top\">\n"
                                   "<a name=\"start\"></a><p id=\"end\">\n"
                                   "<map name=\"other\"><area coords=\"1,1,2,2\"></map>\n"
                                   "<img src=\"p.png\" usemap=\"#m\">\n"
                                   "<map id=\"m\">\n"
                                   "<area coords=\"0,0,9,9\" href=\"a.html\">\n"
                                   "\r\n"
                                   "<area shape=\"circle\" coords=\"5,5,2\"\n href=\"b.html\"></map>\n"
                                   "<map id=\"third\"></map></body></html>"_s,
                                   u"page.html"_s, &places);
    QCOMPARE(page.mapName, u"m"_s);
    QVERIFY(places);
    // Ids come in page order. An anchor's name counts as one, so start is listed, but the name of
    // the map other does not, while the map ids m and third do.
    QCOMPARE(places->ids, (QStringList{u"top"_s, u"start"_s, u"end"_s, u"m"_s, u"third"_s}));
    QCOMPARE(places->otherMapNames, (QStringList{u"other"_s, u"third"_s}));
}

void TestPagePlaces::eachEntryKnowsItsArea()
{
    const ReadPage page = readPage(u"<img src=\"p.png\" usemap=\"#m\"><map name=\"m\">"
                                   "<area coords=\"1,2\"><area coords=\"0,0,9,9\">"
                                   "<area coords=\"0,0,99999,9\"><area shape=\"circle\" coords=\"5,5,2\">"
                                   "</map>"_s,
                                   u"page.html"_s);
    const PageMap map = pageMap(page, PageColors{}, u"."_s);
    QCOMPARE(map.entries.size(), 2);
    // The indices count the page's areas, not the entries. Area 0 has two numbers and area 2 a
    // coordinate of 99999, so neither becomes an entry, and entries 0 and 1 point back to areas 1
    // and 3.
    QCOMPARE(map.areaIndices, (QList<qsizetype>{1, 3}));
}

QTEST_APPLESS_MAIN(TestPagePlaces)
#include "tst_pageplaces.moc"
