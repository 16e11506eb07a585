/*
 * Opens AreaPropertiesDialog on prepared areas, works its widgets as a user would, and compares
 * what properties() then returns with what should have come of it. Values go in through
 * setProperties(), which also takes what the page uses; widgets are found by accessible name, so
 * those names are part of what is checked. ScriptedDialogs answers in place of the file picker and
 * records what it was asked. Each test that opens a dialog builds its own pair of the two, so no
 * state passes from one test to the next.
 */
#include "picture/areapropertiesdialog.h"
#include "scripteddialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMap>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace quillet;
using test::ScriptedDialogs;

// Lets AreaShape serve as a data column: QTest keeps the cells as QVariant between addColumn() and
// QFETCH().
Q_DECLARE_METATYPE(quillet::AreaShape)

namespace {

// The area most tests start from. altText and title stay unset, which makes their fields follow
// the status text, and linkText equals statusText, which makes that field follow too. A test that
// needs an independent link text has to change it. The corner numbers are repeated in the
// expectations below.
AreaProperties mountain()
{
    AreaProperties properties;
    properties.shape = AreaRect{127, 94, 333, 248};
    properties.statusText = QStringLiteral("Mountain");
    properties.link = QStringLiteral("mountain.html");
    properties.frame = QStringLiteral("Main");
    properties.linkText = QStringLiteral("Mountain");
    return properties;
}

// Returns the first child of the wanted class with that accessible name. It ends the whole run
// when there is none, so callers use the result without a null check, and renaming a widget stops
// the tests here instead of failing one comparison.
template <class Field>
Field *field(const QDialog &dialog, const QString &name)
{
    // findChildren() searches the whole tree and includes hidden widgets, which is what allows a
    // test to fetch a field and then ask whether it is visible.
    for (Field *candidate : dialog.findChildren<Field *>()) {
        if (candidate->accessibleName() == name)
            return candidate;
    }
    // qFatal() does not return, so no return value is needed after the loop.
    qFatal("no field named %s", qPrintable(name));
}

QLineEdit *text(const QDialog &dialog, const QString &name)
{
    return field<QLineEdit>(dialog, name);
}

// Replaces a field's text as the user does: select all, then type over it.
void retype(QLineEdit *edit, const QString &typed)
{
    // Without the selection the keys would be inserted into the old text. An empty string sends no
    // keys at all and so leaves the old text standing.
    edit->selectAll();
    // Key events make QLineEdit emit textEdited, which setText() does not, so the dialog can tell
    // this from a change made by the program.
    QTest::keyClicks(edit, typed);
}

} // namespace

// QTest runs the private slots in the order of declaration. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once for each row.
class TestPropertiesDialog : public QObject {
    Q_OBJECT
private slots:
    void showsTheAreasOwnValues();
    void everyFieldHasALabelATooltipAndAName();
    void givesBackEveryChangedValue();
    void alternativeTextAndTitleFollowTheStatusTextUntilTyped();
    void frameAndLinkTextOnlyWhileThePageUsesThem_data();
    void frameAndLinkTextOnlyWhileThePageUsesThem();
    void pickedLinkIsRelativeToThePagesFolder();
    void leaveOutAndNoLinkDisableTheirFields();
    void circlesAndPolygonsShowTheirOwnNumbers();
    void everyShapesFormHasUniqueMnemonics_data();
    void everyShapesFormHasUniqueMnemonics();
    void linkTextFollowsTheStatusTextItWasProposedFrom();
    void numbersPastThePictureStayAsTheyAre();
};

void TestPropertiesDialog::showsTheAreasOwnValues()
{
    // Declared ahead of the dialog so that it is destroyed after it; the dialog goes on using it
    // after construction.
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    AreaProperties own = mountain();
    // Setting one of the two optional texts covers both cases: this one must show its own value,
    // the title must show the status text in its place.
    own.altText = QStringLiteral("A snowy peak");
    // The second argument says whether the page uses frames, whether it uses link texts, and which
    // folder the page is in.
    dialog.setProperties(own, {true, true, QStringLiteral("/site")});
    QCOMPARE(field<QSpinBox>(dialog, "Left")->value(), 127);
    QCOMPARE(field<QSpinBox>(dialog, "Top")->value(), 94);
    QCOMPARE(field<QSpinBox>(dialog, "Right")->value(), 333);
    QCOMPARE(field<QSpinBox>(dialog, "Bottom")->value(), 248);
    QCOMPARE(text(dialog, "Status-bar text")->text(), "Mountain");
    QCOMPARE(text(dialog, "Link")->text(), "mountain.html");
    QCOMPARE(text(dialog, "Frame")->text(), "Main");
    QCOMPARE(text(dialog, "Link text")->text(), "Mountain");
    QCOMPARE(text(dialog, "Alternative text")->text(), "A snowy peak");
    // The title was never set, so this is the status text shown in its place. The comparison of
    // the whole area below makes sure that it does not come back as a title of its own.
    QCOMPARE(text(dialog, "Title")->text(), "Mountain");
    QCOMPARE(dialog.windowTitle(), "Area properties");
    // Untouched, the box gives back what it was given.
    QCOMPARE(dialog.properties(), own);
}

void TestPropertiesDialog::everyFieldHasALabelATooltipAndAName()
{
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    dialog.setProperties(mountain(), {true, true, {}});
    auto *form = dialog.findChild<QFormLayout *>();
    QVERIFY(form);
    QList<QWidget *> fields;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QSpinBox *>(w)
            || qobject_cast<QCheckBox *>(w) || qobject_cast<QToolButton *>(w))
            fields << w;
    }
    for (QWidget *w : fields) {
        // The dialog's own edits are told from a spin box's inner one by their parent. An edit
        // placed inside a container widget would therefore be skipped here as well.
        if (qobject_cast<QLineEdit *>(w) && w->parent() != &dialog)
            continue; // a spin box's own edit
        // A failure is reported by class name, since the accessible name is the very thing that is
        // missing; the tooltip check after it can already use the name.
        QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
        QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->accessibleName()));
    }
    for (QLineEdit *edit : {text(dialog, "Status-bar text"), text(dialog, "Link"),
                            text(dialog, "Frame"), text(dialog, "Link text"),
                            text(dialog, "Alternative text"), text(dialog, "Title")}) {
        bool labelled = false;
        // The tie is stored in the label, not in the edit, so all labels have to be searched for
        // one whose buddy is this edit.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labelled = labelled || label->buddy() == edit;
        QVERIFY2(labelled, qPrintable(edit->accessibleName()));
    }
}

void TestPropertiesDialog::givesBackEveryChangedValue()
{
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    dialog.setProperties(mountain(), {true, true, {}});
    // Corners typed the wrong way round still make a rectangle.
    field<QSpinBox>(dialog, "Left")->setValue(400);
    field<QSpinBox>(dialog, "Top")->setValue(10);
    retype(text(dialog, "Status-bar text"), "Lake");
    retype(text(dialog, "Link"), "lake.html");
    retype(text(dialog, "Frame"), "#");
    // mountain() gives the link text the same words as the status text, so it has followed that to
    // "Lake" by now; typing here sets it apart.
    retype(text(dialog, "Link text"), "The lake");
    retype(text(dialog, "Alternative text"), "A lake in the hills");
    retype(text(dialog, "Title"), "Go to the lake");

    AreaProperties expected;
    // Left 400 against the untouched Right of 333 comes back as 333 to 400. Top 10 already lies
    // above Bottom 248, so that pair keeps its order.
    expected.shape = AreaRect{333, 10, 400, 248};
    expected.statusText = "Lake";
    expected.link = "lake.html";
    expected.frame = "#";
    expected.linkText = "The lake";
    expected.altText = "A lake in the hills";
    expected.title = "Go to the lake";
    QCOMPARE(dialog.properties(), expected);

    field<QCheckBox>(dialog, "Leave out the status-bar text")->setChecked(true);
    field<QCheckBox>(dialog, "No link")->setChecked(true);
    // Just the two flags change in what is expected: ticking the boxes must not drop the texts
    // typed before.
    expected.statusLeftOut = true;
    expected.noLink = true;
    QCOMPARE(dialog.properties(), expected);
}

void TestPropertiesDialog::alternativeTextAndTitleFollowTheStatusTextUntilTyped()
{
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    dialog.setProperties(mountain(), {false, false, {}});
    QLineEdit *status = text(dialog, "Status-bar text");
    QLineEdit *alt = text(dialog, "Alternative text");
    QLineEdit *title = text(dialog, "Title");

    retype(status, "Peak");
    QCOMPARE(alt->text(), "Peak");
    QCOMPARE(title->text(), "Peak");
    // The field shows "Peak", yet the area holds no alternative text: std::nullopt stands for
    // following, and a copy of the status text would end it.
    QCOMPARE(dialog.properties().altText, std::nullopt);

    retype(alt, "The peak");
    retype(status, "Summit");
    QCOMPARE(alt->text(), "The peak");
    QCOMPARE(title->text(), "Summit");
    QCOMPARE(dialog.properties().altText, "The peak");
    QCOMPARE(dialog.properties().title, std::nullopt);

    // Emptied, the field follows again.
    alt->selectAll();
    // retype() with an empty string would press no key, so the selected text is removed with
    // Delete.
    QTest::keyClick(alt, Qt::Key_Delete);
    QCOMPARE(alt->text(), "Summit");
    QCOMPARE(dialog.properties().altText, std::nullopt);
}

void TestPropertiesDialog::frameAndLinkTextOnlyWhileThePageUsesThem_data()
{
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("linkText");

    // The two rows with a single flag set are the ones that notice the flags being swapped;
    // "neither" and "both" would pass all the same.
    QTest::newRow("neither") << false << false;
    QTest::newRow("the frame alone") << true << false;
    QTest::newRow("the link text alone") << false << true;
    QTest::newRow("both") << true << true;
}

void TestPropertiesDialog::frameAndLinkTextOnlyWhileThePageUsesThem()
{
    QFETCH(bool, frame);
    QFETCH(bool, linkText);
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    dialog.setProperties(mountain(), {frame, linkText, {}});
    // isVisible() is false for any child of a window that is not shown, so without this the rows
    // expecting a visible field would fail.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(text(dialog, "Frame")->isVisible(), frame);
    QCOMPARE(text(dialog, "Link text")->isVisible(), linkText);
    // A field that no flag governs: seeing it proves the window is up, so a false above means that
    // the field itself is hidden.
    QVERIFY(text(dialog, "Alternative text")->isVisible());
    // A hidden field gives back the value it was given.
    QCOMPARE(dialog.properties(), mountain());
}

void TestPropertiesDialog::pickedLinkIsRelativeToThePagesFolder()
{
    ScriptedDialogs dialogs;
    // The answer has to be waiting before the click, as the picker is asked while click() is still
    // running.
    dialogs.chooseFile("/site/hills/lake.html");
    AreaPropertiesDialog dialog(dialogs);
    dialog.setProperties(mountain(), {false, false, "/site"});
    field<QToolButton>(dialog, "Pick the linked file")->click();
    // Confirms that the scripted answer was used up, so the link below comes from the picker.
    QVERIFY(dialogs.scriptDone());
    QCOMPARE(dialogs.asked().size(), 1);
    // It opens in the page's folder, on the file linked now.
    QCOMPARE(dialogs.asked().first().defaultText, "/site/mountain.html");
    // "/site/hills/lake.html" less the page's folder "/site" leaves "hills/lake.html".
    QCOMPARE(dialog.properties().link, "hills/lake.html");

    // A cancelled picker must leave the link from the first pick, not empty it or go back to
    // "mountain.html".
    dialogs.cancelFile();
    field<QToolButton>(dialog, "Pick the linked file")->click();
    QCOMPARE(dialog.properties().link, "hills/lake.html");
}

void TestPropertiesDialog::leaveOutAndNoLinkDisableTheirFields()
{
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    AreaProperties nothing = mountain();
    nothing.statusLeftOut = true;
    nothing.noLink = true;
    dialog.setProperties(nothing, {false, false, {}});
    // No box has been clicked yet: setProperties() alone must bring the fields into line with the
    // flags.
    QVERIFY(!text(dialog, "Status-bar text")->isEnabled());
    QVERIFY(!text(dialog, "Link")->isEnabled());
    QVERIFY(!field<QToolButton>(dialog, "Pick the linked file")->isEnabled());
    field<QCheckBox>(dialog, "No link")->setChecked(false);
    QVERIFY(text(dialog, "Link")->isEnabled());
    QVERIFY(field<QToolButton>(dialog, "Pick the linked file")->isEnabled());
    // The texts stay for when the box is ticked off again.
    QCOMPARE(dialog.properties().statusText, "Mountain");
}

void TestPropertiesDialog::circlesAndPolygonsShowTheirOwnNumbers()
{
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    AreaProperties round = mountain();
    round.shape = AreaCircle{{120, 80}, 40};
    dialog.setProperties(round, {false, false, {}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(field<QLabel>(dialog, "Shape")->text(), "Circle");
    // The rectangle's spin boxes still exist while a circle is shown; they are hidden, so field()
    // finds them.
    QVERIFY(!field<QSpinBox>(dialog, "Left")->isVisible());
    QCOMPARE(field<QSpinBox>(dialog, "Centre y")->value(), 80);
    field<QSpinBox>(dialog, "Radius")->setValue(55);
    QCOMPARE(dialog.properties().shape, AreaShape(AreaCircle{{120, 80}, 55}));

    AreaProperties pointed = mountain();
    pointed.shape = AreaPolygon{{{10, 10}, {100, 10}, {55, 90}}};
    // The same open dialog changes from circle to polygon, so setProperties() has to swap the
    // visible fields without a new show().
    dialog.setProperties(pointed, {false, false, {}});
    QLineEdit *points = text(dialog, "Points");
    QVERIFY(points->isVisible());
    QVERIFY(!field<QSpinBox>(dialog, "Radius")->isVisible());
    QCOMPARE(points->text(), "10,10 100,10 55,90");
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // Points are shown as pairs parted by spaces, but commas throughout are accepted too: eight
    // numbers make four points.
    retype(points, "10,10,100,10,55,90,5,60");
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.properties().shape,
             AreaShape(AreaPolygon{{{10, 10}, {100, 10}, {55, 90}, {5, 60}}}));
    // Two points, half a point, a word or a number no area can have are no polygon.
    for (const char *wrong : {"10,10,100,10", "10,10,100,10,55", "10,10,100,10,55,x",
                              "10,10,100,10,55,40000"}) {
        // The keys arrive one by one, so the last entry passes through "10,10,100,10,55,4", which
        // is a full three points. The check must therefore run again up to the final digit.
        retype(points, wrong);
        QVERIFY2(!ok->isEnabled(), wrong);
    }
}

void TestPropertiesDialog::everyShapesFormHasUniqueMnemonics_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<bool>("newArea"); // the shape offered as a choice
    for (const bool newArea : {false, true}) {
        // Keeps the row names apart: "circle" has a fixed shape, "a new circle" one that the user
        // can still choose.
        const char *const kind = newArea ? "a new " : "";
        QTest::addRow("%srectangle", kind) << AreaShape(AreaRect{1, 2, 3, 4}) << newArea;
        QTest::addRow("%scircle", kind) << AreaShape(AreaCircle{{50, 50}, 10}) << newArea;
        QTest::addRow("%spolygon", kind)
            << AreaShape(AreaPolygon{{{10, 10}, {100, 10}, {55, 90}}}) << newArea;
    }
}

// Alt with a letter goes to one field only, whatever the shape, with every field shown.
void TestPropertiesDialog::everyShapesFormHasUniqueMnemonics()
{
    QFETCH(AreaShape, shape);
    QFETCH(bool, newArea);
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    AreaProperties properties = mountain();
    properties.shape = shape;
    dialog.setProperties(properties, {true, true, {}});
    if (newArea)
        dialog.offerShapes();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Maps each letter in use to the text that claimed it, so that a clash can name both.
    QMap<QChar, QString> taken;
    // Records the letter after the ampersand: "&Link" would claim l. Texts without an ampersand,
    // or with one at the very end, claim nothing.
    const auto take = [&taken](const QString &text) {
        const qsizetype amp = text.indexOf(u'&');
        if (amp < 0 || amp + 1 >= text.size())
            return;
        // Alt with a letter ignores case, so "&Link" and "&left" would clash.
        const QChar key = text.at(amp + 1).toLower();
        // QVERIFY2 returns from the lambda, not from the test: a clash marks the test as failed
        // while the loops below carry on.
        QVERIFY2(!taken.contains(key), qPrintable(taken.value(key) + " and " + text));
        taken.insert(key, text);
    };
    // Hidden labels are passed over because the forms of two shapes may use the same letter as
    // long as they are not on screen together.
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->isVisible())
            take(label->text());
    }
    // QAbstractButton takes in check boxes, tool buttons and the button box's push buttons, which
    // share the letters with the labels.
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            take(button->text());
    }
    // With no mnemonics at all nothing could clash and the test would pass for nothing, so a
    // minimum number must have been found.
    QVERIFY(taken.size() >= 7);
}

// As the prompts propose the status text as the link text, a link text that was the status
// text goes on following it until the user types one of their own.
void TestPropertiesDialog::linkTextFollowsTheStatusTextItWasProposedFrom()
{
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    AreaProperties drawn = mountain();
    // Being equal at the start is what ties the link text to the status text.
    drawn.statusText = drawn.linkText = QStringLiteral("010,010,100,050");
    dialog.setProperties(drawn, {false, true, {}});
    QLineEdit *status = text(dialog, "Status-bar text");
    QLineEdit *linkText = text(dialog, "Link text");
    retype(status, "Peak");
    QCOMPARE(linkText->text(), "Peak");
    // Here the followed text itself is given back, unlike altText and title, which stay
    // std::nullopt while they follow.
    QCOMPARE(dialog.properties().linkText, "Peak");
    retype(linkText, "Top");
    retype(status, "Summit");
    QCOMPARE(dialog.properties().linkText, "Top");

    AreaProperties own = mountain();
    own.linkText = QStringLiteral("The mountain");
    // This link text differs from the start, so it must not follow. The edits fetched earlier are
    // used again after this call, which means the dialog has to keep its widgets and not rebuild
    // them.
    dialog.setProperties(own, {false, true, {}});
    retype(status, "Peak");
    QCOMPARE(dialog.properties().linkText, "The mountain");
}

// The box takes every number an area can have; what lies past the picture is the map
// check's to report.
void TestPropertiesDialog::numbersPastThePictureStayAsTheyAre()
{
    ScriptedDialogs dialogs;
    AreaPropertiesDialog dialog(dialogs);
    AreaProperties wide = mountain();
    // QSpinBox silently clamps a value to its range, so a range that is too narrow would show up
    // here as changed corners, such as -30 turned into 0.
    wide.shape = AreaRect{-30, 250, 1500, 1400};
    dialog.setProperties(wide, {false, false, {}});
    QCOMPARE(dialog.properties().shape, wide.shape);

    AreaProperties pointed = mountain();
    // The points field accepts 32767 here and refuses 40000 in the polygon test above, so its
    // upper limit lies between them.
    pointed.shape = AreaPolygon{{{-30, 10}, {1200, 5}, {500, 32767}}};
    dialog.setProperties(pointed, {false, false, {}});
    // Points are checked as text, so numbers outside the picture must not switch Ok off.
    QVERIFY(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    QCOMPARE(dialog.properties().shape, pointed.shape);
}

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
