// How one line of the entry list shares its width between the display line and the detail.

#include "app/entrylinelayout.h"
#include "testfont.h"

#include <QFontMetrics>
#include <QTest>

using namespace quillet;

// The rows are widths built from measured text, not fixed pixel numbers, so the cases hold for
// whatever the test font measures.
class TestEntryLineLayout : public QObject {
    Q_OBJECT
private slots:
    void layOut_data();
    void layOut();
};

namespace {

const QString kHead = QStringLiteral("127,094,333,248");
const QString kDetail = QStringLiteral("Mountain → mountain.html");

} // namespace

void TestEntryLineLayout::layOut_data()
{
    // Must be the font layOut() measures with, or the widths computed here would not fit the cases
    // they name.
    const QFontMetrics metrics(test::aliasedFont());
    const int head = metrics.horizontalAdvance(kHead);
    // The space expected between head and detail. The first row offers exactly head + gap +
    // detail, so a layout with a wider gap would cut the detail there and fail.
    const int gap = 2 * metrics.averageCharWidth();
    const int detail = metrics.horizontalAdvance(kDetail);

    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wholeHead");
    QTest::addColumn<QString>("shownDetail"); // "cut": the detail ends in an ellipsis

    QTest::newRow("room for both shows both whole") << kDetail << head + gap + detail << true
                                                    << kDetail;
    QTest::newRow("a little less cuts the detail") << kDetail << head + gap + detail - 10 << true
                                                   << "cut";
    // Two pixels are left after the gap, too little for even an ellipsis, so the detail must be
    // empty and not a lone "…".
    QTest::newRow("room for no more than an ellipsis leaves the detail out")
        << kDetail << head + gap + 2 << true << "";
    QTest::newRow("a list narrower than the display line cuts it and shows no detail")
        << kDetail << head - 10 << false << "";
    QTest::newRow("an entry without detail shows its display line alone")
        << QString() << head + 200 << true << "";
}

void TestEntryLineLayout::layOut()
{
    QFETCH(QString, detail);
    QFETCH(int, width);
    QFETCH(bool, wholeHead);
    QFETCH(QString, shownDetail);
    const QFontMetrics metrics(test::aliasedFont());
    const EntryLineLayout line = layOutEntryLine(kHead, detail, metrics, width);

    QCOMPARE(line.head == kHead, wholeHead);
    if (!wholeHead)
        QVERIFY(line.head.endsWith(u'…'));
    if (shownDetail == "cut") {
        QVERIFY(line.detail.endsWith(u'…'));
        // Without its last character, the ellipsis, the cut detail must be the beginning of the
        // whole one.
        QVERIFY(kDetail.startsWith(line.detail.chopped(1)));
    } else {
        QCOMPARE(line.detail, shownDetail);
    }
    if (!line.detail.isEmpty()) {
        // A detail that is shown starts right of the whole head and ends within the line.
        QVERIFY(line.detailX > metrics.horizontalAdvance(kHead));
        QVERIFY(line.detailX + metrics.horizontalAdvance(line.detail) <= width);
    }
}

QTEST_MAIN(TestEntryLineLayout)
#include "tst_entrylinelayout.moc"
