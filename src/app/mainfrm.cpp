#include "mainfrm.h"

#include "filepanel.h"
#include "hintpausestyle.h"

#include "colours/colorgrid.h"
#include "colours/rolelabel.h"
#include "colours/shape.h"
#include "controls/win95button.h"
#include "controls/win95speedbutton.h"
#include "map/addareaentry.h"
#include "map/entrylist.h"
#include "page/generatepage.h"
#include "platform/command.h"
#include "platform/coordinatesedit.h"
#include "platform/qtdialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolTip>

namespace quillet {

namespace {

// How long the pointer rests on a toggle or the Browse button before its hint shows.
constexpr int kHintPauseMs = 10;

QStringList linesOf(const QListWidget &list)
{
    QStringList lines;
    lines.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

} // namespace

TMainFrm::TMainFrm(Dialogs *dialogs, QWidget *parent)
    : QWidget(parent)
    , m_ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogs>(this))
    , m_dialogs(dialogs ? dialogs : m_ownDialogs.get())
{
    HintPauseStyle::ofApplication();
    loadDesign();
    connectHandlers();
    FormCreate();
}

TMainFrm::~TMainFrm() = default;

void TMainFrm::connectHandlers()
{
    connect(Win95Button1, &TWin95SpeedButton::clicked, this, &TMainFrm::Win95Button1Click);
    connect(Go, &TWin95SpeedButton::clicked, this, &TMainFrm::GoClick);
    connect(Masks, &QComboBox::currentTextChanged, this, &TMainFrm::MasksChange);
    connect(FileBox, &FileListBox::listDoubleClicked, this, &TMainFrm::FileBoxDblClick);
    connect(Win95Button2, &TWin95SpeedButton::clicked, this, &TMainFrm::Win95Button2Click);
    connect(Edit1, &QAction::triggered, this, &TMainFrm::Edit1Click);
    connect(Delete1, &QAction::triggered, this, &TMainFrm::Delete1Click);
    connect(Navig, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        ListPop->popup(Navig->viewport()->mapToGlobal(at));
    });
    Navig->viewport()->installEventFilter(this);
    connect(text, &TRoleLabel::clicked, this, &TMainFrm::textClick);
    connect(link, &TRoleLabel::clicked, this, &TMainFrm::linkClick);
    connect(vlink, &TRoleLabel::clicked, this, &TMainFrm::vlinkClick);
    connect(alink, &TRoleLabel::clicked, this, &TMainFrm::alinkClick);
    connect(bgcolor, &TShape::mouseUp, this, &TMainFrm::bgcolorMouseUp);
    connect(ColorGrid1, &TColorGrid::changed, this, &TMainFrm::ColorGrid1Change);
}

void TMainFrm::FormCreate()
{
    QToolTip::hideText();
    HintPauseStyle::ofApplication().setPause(kHintPauseMs);
}

void TMainFrm::MasksChange()
{
    FileBox->setMask(Masks->currentText());
}

void TMainFrm::FileBoxDblClick()
{
    file1->setTitle(fileCaption(FileBox->fileName()));
}

void TMainFrm::Win95Button2Click()
{
    const std::optional<QString> chosen =
        m_dialogs->chooseFileName(kBrowseTitle, kBrowseFilter, Saveas);
    const BrowseNames names = afterBrowse({filename1->text(), Saveas}, chosen);
    filename1->setText(names.outputName);
    Saveas = names.dialogName;
}

void TMainFrm::Win95Button1Click()
{
    runCommand(*m_dialogs, [this] {
        const AreaToggles toggles{hint1->isDown(), Frames->isDown(), ShowText->isDown()};
        const AreaLines entry = addAreaEntry(coords->coordinatesText(), toggles, *m_dialogs);
        TextLinks.append(entry.textLink);
        HtmlCode.append(entry.areaLine);
        Navig->addItem(entry.displayLine);
        coords->setCoordinatesText(QString());
        coords->setFocus();
    });
}

void TMainFrm::GoClick()
{
    runCommand(*m_dialogs, [this] {
        GenerateInput input;
        input.picturePath = FileBox->fileName();
        input.outputFileName = filename1->text();
        input.mapName = MapName->text();
        input.colors = {text->fontColor(), link->fontColor(), vlink->fontColor(),
                        alink->fontColor(), bgcolor->brushColor()};
        input.scriptLines = JavaScript;
        input.areaLines = HtmlCode;
        input.textLinks = TextLinks;
        input.retainPath = RetainPath->isDown();
        input.border = border->isDown();
        input.showText = ShowText->isDown();
        const GenerateResult result = generatePage(input, *m_dialogs);
        if (result.focusOnFileName)
            filename1->setFocus();
        if (result.page)
            HtmlFile = *result.page;
    });
}

void TMainFrm::NavigMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int y)
{
    if (Navig->count() >= 1)
        ListPop->popup(Navig->mapToGlobal(QPoint(0, y)));
}

void TMainFrm::Edit1Click()
{
    runCommand(*m_dialogs, [this] {
        const int entry = selectedEntry();
        coords->setCoordinatesText(lineAt(linesOf(*Navig), entry));
        removeEntry(entry);
    });
}

void TMainFrm::Delete1Click()
{
    removeEntry(selectedEntry());
}

void TMainFrm::textClick()
{
    chooseRole(ColorRole::Text);
}

void TMainFrm::linkClick()
{
    chooseRole(ColorRole::Link);
}

void TMainFrm::vlinkClick()
{
    chooseRole(ColorRole::VisitedLink);
}

void TMainFrm::alinkClick()
{
    chooseRole(ColorRole::ActiveLink);
}

void TMainFrm::bgcolorMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    chooseRole(ColorRole::Background);
}

void TMainFrm::ColorGrid1Change()
{
    for (const RoleColor &pick : colorsForCell(Selected->text(), ColorGrid1->foregroundIndex())) {
        switch (pick.role) {
        case ColorRole::Text: text->setFontColor(pick.color); break;
        case ColorRole::Link: link->setFontColor(pick.color); break;
        case ColorRole::VisitedLink: vlink->setFontColor(pick.color); break;
        case ColorRole::ActiveLink: alink->setFontColor(pick.color); break;
        case ColorRole::Background: bgcolor->setBrushColor(pick.color); break;
        }
    }
}

// The current colour role is the caption of Selected, which sizes itself to it.
void TMainFrm::chooseRole(ColorRole role)
{
    Selected->setText(roleCaption(role));
    Selected->adjustSize();
}

int TMainFrm::selectedEntry() const
{
    const QList<QListWidgetItem *> selected = Navig->selectedItems();
    return selected.isEmpty() ? -1 : Navig->row(selected.first());
}

// Takes entry index out of all three entry lists, so that they stay in step; afterwards no
// entry is selected.
void TMainFrm::removeEntry(int index)
{
    if (index < 0 || index >= Navig->count())
        return;
    delete Navig->takeItem(index);
    deleteLine(HtmlCode, index);
    deleteLine(TextLinks, index);
    Navig->setCurrentRow(-1);
    Navig->clearSelection();
}

void TMainFrm::keyPressEvent(QKeyEvent *event)
{
    // Enter that no control took presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Win95Button1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TMainFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Navig->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = Navig->viewport()->mapTo(Navig, mouse->position().toPoint());
        NavigMouseUp(mouse->button(), mouse->modifiers(), at.x(), at.y());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quillet
