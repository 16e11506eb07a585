// Every format that reads and writes, crossed with every shape and with texts that break
// careless writers: written, read back and written again, the map and the bytes the same.

#include "formats/formatregistry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace quillet;

namespace {

// The name is a plain char pointer because it goes into a row label through the printf-style "%s"
// of QTest::addRow, not into the map.
struct Shape {
    const char *name;
    AreaGeometry geometry;
};

// Two of the rectangles differ in how they are made: one from numbers, one from typed text with
// leading zeros such as "010". The last entry covers the areas that have no outline of their own.
QList<Shape> shapes()
{
    return {
        {"a rectangle", AreaGeometry(AreaRect{1000, 500, 1150, 700})},
        {"a typed rectangle", AreaGeometry::fromCoordinatesText(u"010,010,100,050"_s)},
        {"a circle", AreaGeometry(AreaShape(AreaCircle{{200, 200}, 100}))},
        {"a polygon", AreaGeometry(AreaShape(AreaPolygon{{{500, 100}, {600, 100}, {600, 300},
                                                          {700, 300}, {700, 100}, {800, 400}}}))},
        {"the rest of the picture", AreaGeometry::restOfPicture()},
    };
}

// Each pair is a row label and the text that mapWith puts into the strings of an area. The empty
// case is a null QString, so the link is then empty as well.
QList<std::pair<const char *, QString>> hostileTexts()
{
    return {
        {"plain", u"Harbour"_s},
        // Not "<!--": the classic page writes a link text as the markup it is typed as.
        {"markup", u"<b>Quay</b> & \"boats\" 'n' </script></map>"_s},
        {"blanks and breaks", u"  two  words\r\nand\ta tab "_s},
        {"the none marker", u"#"_s},
        {"empty", QString()},
        {"beyond ASCII", u"Ærø – 港口 😀"_s},
        {"server map syntax", u"(1,2) default \"x\" %20 # point"_s},
        {"a backslash", u"C:\\maps\\quay"_s},
    };
}

// Builds the map that both round-trip tests start from. The area under test comes first, followed
// by two fixed ones: a plain link, and an area without a link that has its fifth answer set.
// Trouble caused by the hostile text thus shows in the neighbours too.
FormatMap mapWith(const AreaGeometry &geometry, const QString &text)
{
    FormatMap map;
    map.input.picturePath = u"/pictures/plan.png"_s;
    map.input.mapName = u"Plan"_s;
    map.input.showText = true;
    // The same text fills every string answer of the first area, so one row tries the escaping of
    // all of them at once.
    map.input.entries = {
        AreaEntry{geometry, {text, text, text, text, false, text, text}, {true, true, true}},
        AreaEntry{AreaGeometry(AreaRect{1, 2, 30, 40}), {u"Quay"_s, u"quay.html"_s, {}, {}},
                  {true, false, false}},
        AreaEntry{AreaGeometry(AreaRect{50, 60, 70, 80}),
                  {u"Nowhere"_s, {}, {}, {}, true, {}, {}}, {true, false, false}},
    };
    map.answers = {u"Plan & harbour"_s, true};
    return map;
}

} // namespace

// Qt Test calls the slot ending in _data first and then runs the slot of the same name once for
// each row it added, so the two names must stay matched.
class TestRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void everyFormatReadsWhatItWrites_data();
    void everyFormatReadsWhatItWrites();
    void jsonKeepsEveryField_data();
    void jsonKeepsEveryField();
    void theFormatOfBytesIsKnownByThem_data();
    void theFormatOfBytesIsKnownByThem();
};

// Crosses the formats with 5 shapes and 8 texts, which gives 40 rows for each format.
void TestRoundTrip::everyFormatReadsWhatItWrites_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<AreaGeometry>("geometry");
    QTest::addColumn<QString>("text");
    for (const MapFormat *format : mapFormats()) {
        // The test needs both directions, so a format that lacks either one gets no rows.
        if (!format->canRead() || !format->canWrite())
            continue;
        for (const Shape &shape : shapes()) {
            for (const auto &[name, text] : hostileTexts()) {
                QTest::addRow("%s, %s, %s", qPrintable(format->id()), shape.name, name)
                    << format->id() << shape.geometry << text;
            }
        }
    }
}

// The first write may leave out what the format cannot hold; what it holds comes back.
void TestRoundTrip::everyFormatReadsWhatItWrites()
{
    QFETCH(QString, format);
    QFETCH(AreaGeometry, geometry);
    QFETCH(QString, text);
    // The id was taken from mapFormats() itself, so the lookup is dereferenced without a check.
    const MapFormat &writer = *formatNamed(format);
    const FormatMap map = mapWith(geometry, text);
    const QByteArray written = writer.write(map.input, map.answers);
    const MapFormat *reader = formatOfBytes(written);
    QVERIFY(reader);
    // Bytes of an HTML page need not tell which page format wrote them, so any reader with a page
    // kind may claim them when the writer's suffix is html. Elsewhere the reader must be the
    // writer itself.
    QVERIFY2(reader == &writer || (reader->pageKind() && writer.suffix() == u"html"),
             qPrintable(reader->id()));

    const FormatMap read = reader->read(written, u"/pages/plan.html"_s);
    // The second write goes through the writer, not the reader, as two page formats could lay out
    // the same map differently. Decoding both sides as UTF-8 makes a mismatch readable in the test
    // output.
    QCOMPARE(QString::fromUtf8(writer.write(read.input, read.answers)), QString::fromUtf8(written));
    QList<AreaGeometry> kept;
    for (const AreaEntry &entry : read.input.entries)
        kept << entry.geometry;
    // The plain link must survive whatever the text did to the area before it; a writer that lets
    // a quote or a line break spill over would lose it here.
    QVERIFY2(kept.contains(AreaGeometry(AreaRect{1, 2, 30, 40})), written.constData());
    // A server-side map holds no area without a link or with an empty one, nor one whose
    // rectangle is short of digits.
    const bool linkIsWord = !text.isEmpty() || writer.suffix() != u"map";
    // A geometry that has neither a shape nor the rest-of-picture flag has nothing to look for.
    // The search compares just these two properties, so it does not ask for the whole
    // AreaGeometry, typed text included, to come back.
    if ((geometry.shape() || geometry.isRestOfPicture()) && linkIsWord) {
        QVERIFY2(std::ranges::any_of(kept, [&](const AreaGeometry &g) {
                     return g.shape() == geometry.shape()
                            && g.isRestOfPicture() == geometry.isRestOfPicture();
                 }),
                 written.constData());
    }
}

// Besides the cross product there are two rows of their own. The "other" column is true in the
// last one, which makes the test change the page settings as well.
void TestRoundTrip::jsonKeepsEveryField_data()
{
    QTest::addColumn<AreaGeometry>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("other");
    for (const Shape &shape : shapes()) {
        for (const auto &[name, text] : hostileTexts())
            QTest::addRow("%s, %s", shape.name, name) << shape.geometry << text << false;
    }
    // The third coordinate is blank, so this text gives no full rectangle. JSON is still expected
    // to return the entry equal to the one written.
    QTest::newRow("a typed rectangle short of digits")
        << AreaGeometry::fromCoordinatesText(u"010, 1 ,   ,040"_s) << u"x"_s << false;
    QTest::newRow("system colours and the other settings") << AreaGeometry() << u"x"_s << true;
}

// Compares the map read back with the original field by field after a single write. A field lost
// in that first write fails here, whereas comparing two writes would let it pass.
void TestRoundTrip::jsonKeepsEveryField()
{
    QFETCH(AreaGeometry, geometry);
    QFETCH(QString, text);
    QFETCH(bool, other);
    FormatMap map = mapWith(geometry, text);
    // These three replace the harmless values from mapWith, so the text also passes through the
    // strings that belong to the page and not to an area.
    map.input.mapName = text;
    map.input.titleProposal = text;
    map.answers.title = text;
    if (other) {
        // Named colour constants stand beside plain numbers, and the comparison below wants each
        // one back with the value it had, not turned into another colour.
        map.input.colors = {clBtnFace, 0x00123456, clWindowFrame, 0x00ABCDEF, clGray};
        map.input.kind = PageKind::Html5;
        map.input.html5.scaleWithPicture = true;
        map.input.border = true;
        map.input.retainPath = true;
        // mapWith sets this to true, so the row shows that false is kept too.
        map.input.showText = false;
        map.input.outputFileName = u"out/page.html"_s;
    }
    const MapFormat &json = *formatNamed(u"json");
    const QByteArray written = json.write(map.input, map.answers);
    // Compares pointers: detection has to return the very object that formatNamed gave.
    QCOMPARE(formatOfBytes(written), &json);
    const FormatMap read = json.read(written, u"map.json"_s);
    QCOMPARE(read.input.entries, map.input.entries);
    QCOMPARE(read.input.colors, map.input.colors);
    QCOMPARE(read.input.kind, map.input.kind);
    QCOMPARE(read.input.html5.scaleWithPicture, map.input.html5.scaleWithPicture);
    QCOMPARE(read.input.mapName, map.input.mapName);
    QCOMPARE(read.input.titleProposal, map.input.titleProposal);
    QCOMPARE(read.input.picturePath, map.input.picturePath);
    QCOMPARE(read.input.outputFileName, map.input.outputFileName);
    QCOMPARE(read.input.border, map.input.border);
    QCOMPARE(read.input.retainPath, map.input.retainPath);
    QCOMPARE(read.input.showText, map.input.showText);
    QCOMPARE(read.answers.title, map.answers.title);
    QCOMPARE(read.answers.centred, map.answers.centred);
}

// The samples are short on purpose of the rule they try: what comes first, or how a shape line is
// laid out, has to be enough to choose the format.
void TestRoundTrip::theFormatOfBytesIsKnownByThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format"); // empty: none reads it
    // The three escaped bytes are the UTF-8 byte order mark. Detection has to get past it and the
    // blanks after it to see the page.
    QTest::newRow("a page") << QByteArray("\xEF\xBB\xBF  <!DOCTYPE html><map>") << u"classic"_s;
    QTest::newRow("a bare map") << QByteArray("\n<map name=m></map>") << u"classic"_s;
    QTest::newRow("JSON") << QByteArray(" {\"format\": 1}") << u"json"_s;
    // NCSA and CERN share the "#" comments and the default line, so the rect line decides: here
    // the link precedes bare number pairs, in the next row bracketed pairs precede the link.
    QTest::newRow("NCSA") << QByteArray("# c\n\nDEFAULT x.html\nrect a 1,2 3,4\n") << u"ncsa"_s;
    QTest::newRow("CERN") << QByteArray("#c\ndefault x.html\nrect (1,2) (3,4) a\n") << u"cern"_s;
    QTest::newRow("words") << QByteArray("Harbour plan\n") << QString();
    QTest::newRow("nothing") << QByteArray() << QString();
}

void TestRoundTrip::theFormatOfBytesIsKnownByThem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    const MapFormat *found = formatOfBytes(bytes);
    // A null result becomes an empty string, which is what the rows that no format reads expect.
    QCOMPARE(found ? found->id() : QString(), format);
}

// The test needs no window system, so it runs on a core application. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
