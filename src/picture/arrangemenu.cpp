/*
 * Fills the menu from a table; a triggered item reads the shapes of the canvas's selected areas,
 * has them arranged and hands the results to the document in a single call. The canvas is only
 * read here, the document is what changes. The items follow the canvas's selection signal and are
 * enabled while at least two areas are selected.
 */
#include "arrangemenu.h"

#include "picturecanvas.h"

#include "map/arrange.h"
#include "map/mapdocument.h"

namespace quillet {

namespace {

struct ArrangeItem {
    Arrangement arrangement;
    const char *text;
    bool separatorBefore;
};

constexpr ArrangeItem kItems[] = {
    {Arrangement::AlignLeft, QT_TRANSLATE_NOOP("ArrangeMenu", "Align &left"), false},
    {Arrangement::AlignRight, QT_TRANSLATE_NOOP("ArrangeMenu", "Align &right"), false},
    {Arrangement::AlignTop, QT_TRANSLATE_NOOP("ArrangeMenu", "Align &top"), false},
    {Arrangement::AlignBottom, QT_TRANSLATE_NOOP("ArrangeMenu", "Align &bottom"), false},
    {Arrangement::AlignHorizontalCentres,
     QT_TRANSLATE_NOOP("ArrangeMenu", "Align horizontal &centres"), false},
    {Arrangement::AlignVerticalCentres, QT_TRANSLATE_NOOP("ArrangeMenu", "Align &vertical centres"),
     false},
    {Arrangement::DistributeHorizontally,
     QT_TRANSLATE_NOOP("ArrangeMenu", "Distribute &horizontally"), true},
    {Arrangement::DistributeVertically, QT_TRANSLATE_NOOP("ArrangeMenu", "&Distribute vertically"),
     false},
    {Arrangement::SameWidth, QT_TRANSLATE_NOOP("ArrangeMenu", "Same &width"), true},
    {Arrangement::SameHeight, QT_TRANSLATE_NOOP("ArrangeMenu", "Same h&eight"), false},
    {Arrangement::SameSize, QT_TRANSLATE_NOOP("ArrangeMenu", "Same &size"), false},
};

void arrange(MapDocument &document, const PictureCanvas &canvas, Arrangement arrangement,
             const QString &step)
{
    // selectedEntries() leaves out rows without a shape, so the dereference below is valid. The
    // result for a row has to stand at that row's position in placed, since the two lists are
    // handed over side by side.
    const QList<int> rows = canvas.selectedEntries();
    QList<AreaShape> shapes;
    for (int row : rows)
        shapes << *document.at(row).geometry.shape();
    QList<AreaGeometry> placed;
    for (const AreaShape &shape : arrangedShapes(shapes, arrangement))
        placed << AreaGeometry(shape);
    document.placeEntries(rows, placed, step);
}

} // namespace

ArrangeMenu::ArrangeMenu(MapDocument &document, PictureCanvas &canvas, QWidget *parent)
    : QMenu(tr("Arran&ge"), parent)
{
    for (const ArrangeItem &item : kItems) {
        if (item.separatorBefore)
            addSeparator();
        const QString text = tr(item.text);
        QAction *action = addAction(text);
        // The step is named by the text without its mnemonic mark: "Align &left" gives "Align
        // left".
        const QString step = QString(text).remove(u'&');
        // The document and the canvas are captured by reference, so both must outlive this menu's
        // connections.
        connect(action, &QAction::triggered, this,
                [&document, &canvas, arrangement = item.arrangement, step] {
                    arrange(document, canvas, arrangement, step);
                });
    }
    const auto follow = [this, &canvas] {
        const bool several = canvas.selectedEntries().size() >= 2;
        menuAction()->setEnabled(several);
        for (QAction *action : actions())
            action->setEnabled(several);
    };
    connect(&canvas, &PictureCanvas::selectedAreaChanged, this, follow);
    // The signal tells only of later changes; this call sets the state for the present selection.
    follow();
}

} // namespace quillet
