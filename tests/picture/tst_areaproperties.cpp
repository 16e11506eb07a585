// The properties box's values of an entry, and the entry they give back.
#include "picture/areaproperties.h"

#include <QTest>

using namespace quillet;

// QTest keeps column values in QVariant, which needs these types declared as metatypes.
Q_DECLARE_METATYPE(quillet::AreaGeometry)
Q_DECLARE_METATYPE(quillet::AreaShape)
Q_DECLARE_METATYPE(quillet::AreaRect)
Q_DECLARE_METATYPE(quillet::ShapeKind)

namespace {

// The answers are filled in so that a comparison notices if a change of shape loses them.
AreaEntry entryOver(const AreaGeometry &geometry)
{
    AreaEntry entry;
    entry.geometry = geometry;
    entry.answers.description = QStringLiteral("Mountain");
    entry.answers.reference = QStringLiteral("mountain.html");
    return entry;
}

} // namespace

// The tests pass an entry through propertiesOf() and back through withProperties(), then check the
// two functions that work out a shape: shapeOfKind() and proposedNewArea().
class TestAreaProperties : public QObject {
    Q_OBJECT
private slots:
    void everyShapeIsShownAndChanged_data();
    void everyShapeIsShownAndChanged();
    void anEntryLeftAloneStaysTheSame_data();
    void anEntryLeftAloneStaysTheSame();
    void anotherKindStandsWhereTheShapeDid_data();
    void anotherKindStandsWhereTheShapeDid();
    void aNewAreaStartsOverThePicturesMiddle_data();
    void aNewAreaStartsOverThePicturesMiddle();
};

void TestAreaProperties::everyShapeIsShownAndChanged_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<AreaShape>("changed");

    QTest::newRow("a rectangle") << AreaShape(AreaRect{10, 10, 100, 50})
                                 << AreaShape(AreaRect{10, 10, 120, 50});
    QTest::newRow("a circle") << AreaShape(AreaCircle{{120, 80}, 40})
                              << AreaShape(AreaCircle{{120, 80}, 45});
    QTest::newRow("a polygon")
        << AreaShape(AreaPolygon{{{10, 10}, {100, 10}, {55, 90}}})
        << AreaShape(AreaPolygon{{{10, 10}, {100, 10}, {100, 90}, {55, 90}}});
    // The kind may change together with the numbers, the entry's answers still staying as they
    // were.
    QTest::newRow("a rectangle made a circle") << AreaShape(AreaRect{10, 10, 100, 50})
                                               << AreaShape(AreaCircle{{50, 30}, 20});
}

void TestAreaProperties::everyShapeIsShownAndChanged()
{
    QFETCH(AreaShape, shape);
    QFETCH(AreaShape, changed);

    const AreaEntry entry = entryOver(AreaGeometry(shape));
    const AreaProperties before = propertiesOf(entry);
    QCOMPARE(before.shape, shape);

    AreaProperties after = before;
    after.shape = changed;
    // The entry goes in along with both sets of values, so what the properties don't hold can be
    // carried over from it.
    const AreaEntry result = withProperties(entry, before, after);
    QCOMPARE(result.geometry, AreaGeometry(changed));
    QCOMPARE(result.answers, entry.answers);
}

void TestAreaProperties::anEntryLeftAloneStaysTheSame_data()
{
    QTest::addColumn<AreaGeometry>("geometry");

    // The second coordinate is blank, so four numbers could not stand for this geometry; the typed
    // text has to survive.
    QTest::newRow("typed incomplete")
        << AreaGeometry::fromCoordinatesText(QStringLiteral("020,   ,100,050"));
    QTest::newRow("typed in full")
        << AreaGeometry::fromCoordinatesText(QStringLiteral("010,010,100,050"));
    QTest::newRow("a circle") << AreaGeometry(AreaShape(AreaCircle{{120, 80}, 40}));
    QTest::newRow("the rest of the picture") << AreaGeometry::restOfPicture();
}

void TestAreaProperties::anEntryLeftAloneStaysTheSame()
{
    QFETCH(AreaGeometry, geometry);

    const AreaEntry entry = entryOver(geometry);
    const AreaProperties properties = propertiesOf(entry);
    // The same values before and after mean that nothing was changed. The whole entry is compared,
    // so geometry rebuilt from the values, rather than kept, would show up here if it differed.
    QCOMPARE(withProperties(entry, properties, properties), entry);
}

void TestAreaProperties::anotherKindStandsWhereTheShapeDid_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<ShapeKind>("kind");
    QTest::addColumn<AreaShape>("result");

    const AreaShape rect = AreaRect{10, 20, 110, 70};
    QTest::newRow("its own kind is the shape itself") << rect << ShapeKind::Rectangle << rect;
    // The centre is the rectangle's middle, (10 + 110) / 2 = 60 and (20 + 70) / 2 = 45; the radius
    // is half the shorter side, (70 - 20) / 2 = 25.
    QTest::newRow("a rectangle's largest circle")
        << rect << ShapeKind::Circle << AreaShape(AreaCircle{{60, 45}, 25});
    // The corners run from the top left to the top right, bottom right and bottom left; the
    // comparison depends on that order.
    QTest::newRow("a rectangle's corners")
        << rect << ShapeKind::Polygon
        << AreaShape(AreaPolygon{{{10, 20}, {110, 20}, {110, 70}, {10, 70}}});
    // The square reaches one radius each way from the centre: 50 - 10 = 40 and 50 + 10 = 60.
    QTest::newRow("a circle's square") << AreaShape(AreaCircle{{50, 50}, 10})
                                       << ShapeKind::Rectangle << AreaShape(AreaRect{40, 40, 60, 60});
    QTest::newRow("a polygon's bounds")
        << AreaShape(AreaPolygon{{{10, 10}, {100, 10}, {55, 90}}}) << ShapeKind::Rectangle
        << AreaShape(AreaRect{10, 10, 100, 90});
}

void TestAreaProperties::anotherKindStandsWhereTheShapeDid()
{
    QFETCH(AreaShape, shape);
    QFETCH(ShapeKind, kind);
    QFETCH(AreaShape, result);
    QCOMPARE(shapeOfKind(shape, kind), result);
}

void TestAreaProperties::aNewAreaStartsOverThePicturesMiddle_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<AreaRect>("rect");

    // Right and bottom are the last pixels inside: a third of 300 is 100, so the area runs from
    // 100 to 100 + 100 - 1 = 199, and from 30 to 30 + 30 - 1 = 59 downwards.
    QTest::newRow("a third of each side") << QSize(300, 90) << AreaRect{100, 30, 199, 59};
    // A third of one pixel rounds down to nothing, yet the area still covers that pixel instead of
    // ending before it starts.
    QTest::newRow("a picture of one pixel") << QSize(1, 1) << AreaRect{0, 0, 0, 0};
    // A default QSize is invalid, with sides of -1; the proposal is then 100 x 100 pixels at the
    // origin.
    QTest::newRow("no picture") << QSize() << AreaRect{0, 0, 99, 99};
}

void TestAreaProperties::aNewAreaStartsOverThePicturesMiddle()
{
    QFETCH(QSize, picture);
    QFETCH(AreaRect, rect);
    QCOMPARE(proposedNewArea(picture), rect);
}

QTEST_APPLESS_MAIN(TestAreaProperties)
#include "tst_areaproperties.moc"
