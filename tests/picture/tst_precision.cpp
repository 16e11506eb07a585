#include "windowfixture.h"

#include "picture/arrangemenu.h"

#include <QMenu>
#include <QTest>

using namespace quillet;

namespace {

QAction *itemOf(QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    qFatal("no such item");
}

} // namespace

class TestPrecision : public QObject {
    Q_OBJECT
private slots:
    void arrangeFollowsTheSelectionAndIsOneStep();
};

void TestPrecision::arrangeFollowsTheSelectionAndIsOneStep()
{
    WindowFixture f;
    f.addArea(u"010,010,050,030"_qs);
    f.addArea(u"100,100,150,140"_qs);
    f.addArea(u"060,200,090,250"_qs);
    auto *arrange = f.window.findChild<ArrangeMenu *>();
    QVERIFY(arrange);
    QAction *left = itemOf(*arrange, u"Align &left"_qs);
    QVERIFY(!arrange->menuAction()->isEnabled());

    f.select(1);
    QVERIFY(!left->isEnabled());
    f.click(f.viewOfPixel(70, 210), Qt::ShiftModifier);
    QCOMPARE(f.selectedRows(), (QList<int>{1, 2}));
    QVERIFY(arrange->menuAction()->isEnabled());
    QVERIFY(left->isEnabled());

    const int steps = f.document.undoStack().count();
    left->trigger();
    QCOMPARE(f.document.undoStack().count(), steps + 1);
    QCOMPARE(f.document.undoStack().undoText(), u"Align left"_qs);
    QCOMPARE(f.document.at(1).geometry.rect(), (AreaRect{60, 100, 110, 140}));
    QCOMPARE(f.document.at(2).geometry.rect(), (AreaRect{60, 200, 90, 250}));
    QCOMPARE(f.document.at(0).geometry.rect(), (AreaRect{10, 10, 50, 30}));

    itemOf(*arrange, u"Same &size"_qs)->trigger();
    QCOMPARE(f.document.undoStack().undoText(), u"Same size"_qs);
    QCOMPARE(f.document.at(2).geometry.rect(), (AreaRect{60, 200, 110, 240}));
    f.document.undoStack().undo();
    f.document.undoStack().undo();
    QCOMPARE(f.document.at(1).geometry.rect(), (AreaRect{100, 100, 150, 140}));

    f.document.deleteEntry(2);
    QVERIFY(!left->isEnabled()); // one area is left selected
}

QTEST_MAIN(TestPrecision)
#include "tst_precision.moc"
