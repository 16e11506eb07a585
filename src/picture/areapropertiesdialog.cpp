/*
 * Builds the properties form and keeps its fields consistent while the user edits. The rows for
 * all three kinds of shape exist from the start; showShape records the current kind in m_shape and
 * reveals the rows that belong to it, and properties() reads back just those. Three flags record
 * whether the alternative text, title and link text are the user's own; showFollowers refills
 * those that are not from the status-bar text. setProperties fills everything and comes before
 * offerShapes, which starts its choice from the shape already shown.
 */
#include "areapropertiesdialog.h"

#include "map/polygontext.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platformui/onelinevalidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace quillet {

namespace {

// Returns the field it was given, so that a widget can be created, described and stored in one
// expression.
template <class Field>
Field *described(Field *field, const QString &name, const QString &tip)
{
    field->setAccessibleName(name);
    field->setToolTip(tip);
    return field;
}

} // namespace

// The check boxes and the pick button are made in the initializer list because addText needs them
// to place beside their text fields.
AreaPropertiesDialog::AreaPropertiesDialog(Dialogs &dialogs, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_form(new QFormLayout)
    , m_statusLeftOut(described(new QCheckBox(tr("leave out"), this),
                                tr("Leave out the status-bar text"),
                                tr("The browser's status bar shows nothing for this area")))
    , m_pick(described(new QToolButton(this), tr("Pick the linked file"),
                       tr("Choose the linked file; it is written relative to the page's folder")))
    , m_noLink(described(new QCheckBox(tr("no link"), this), tr("No link"),
                         tr("The area links nowhere: the page marks it NOHREF")))
{
    setWindowTitle(tr("Area properties"));
    m_pick->setText(tr("..."));
    // The name and the choice share one row, and one of them is visible at a time: the name, until
    // offerShapes swaps them.
    m_shapeName = described(new QLabel(this), tr("Shape"), tr("The shape of the area"));
    m_shapeChoice = described(new QComboBox(this), tr("Shape"), tr("The shape of the new area"));
    // The item's position is cast to ShapeKind and compared with AreaShape's index, so the three
    // orders must match.
    m_shapeChoice->addItems({tr("Rectangle"), tr("Circle"), tr("Polygon")});
    m_shapeChoice->hide();
    auto *shapeRow = new QHBoxLayout;
    shapeRow->addWidget(m_shapeName, 1);
    shapeRow->addWidget(m_shapeChoice, 1);
    m_shapeCaption = new QLabel(tr("Shape:"), this);
    m_form->addRow(m_shapeCaption, shapeRow);
    m_left = addCoordinate(tr("&Left:"), tr("Left"), tr("The area's leftmost column of pixels"));
    m_top = addCoordinate(tr("&Top:"), tr("Top"), tr("The area's topmost row of pixels"));
    m_right = addCoordinate(tr("&Right:"), tr("Right"), tr("The area's rightmost column of pixels"));
    m_bottom = addCoordinate(tr("&Bottom:"), tr("Bottom"), tr("The area's lowest row of pixels"));
    m_centreX = addCoordinate(tr("Centre &x:"), tr("Centre x"), tr("The column of the centre pixel"));
    m_centreY = addCoordinate(tr("Centre &y:"), tr("Centre y"), tr("The row of the centre pixel"));
    m_radius = addCoordinate(tr("Ra&dius:"), tr("Radius"),
                             tr("How many pixels the circle reaches from its centre"));
    // A radius is a length, so it takes its lower limit from zero rather than from the
    // coordinates' range.
    m_radius->setMinimum(0);
    m_points = addText(tr("&Points:"), tr("Points"),
                       tr("The polygon's points in order, each as x,y, parted by spaces or commas"));
    m_status = addText(tr("&Status-bar text:"), tr("Status-bar text"),
                       tr("What the browser's status bar shows while the pointer is on the area"),
                       {m_statusLeftOut});
    m_link = addText(tr("Lin&k:"), tr("Link"),
                     tr("The page or file the area links to, relative to the page's folder"),
                     {m_pick, m_noLink});
    m_frame = addText(tr("&Frame:"), tr("Frame"),
                      tr("The frame in which to show the linked file; # names none"));
    m_linkText = addText(tr("Li&nk text:"), tr("Link text"),
                         tr("The text of this area's link on the bottom of the page"));
    m_alt = addText(tr("&Alternative text:"), tr("Alternative text"),
                    tr("What the HTML5 page says of the area where the picture is not seen; "
                       "the status-bar text until you change it"));
    m_title = addText(tr("T&itle:"), tr("Title"),
                      tr("The tip the HTML5 page shows over the area; the status-bar text until "
                         "you change it"));

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    // The form has had no parent until now; adding it here puts it and its rows under the dialog.
    layout->addLayout(m_form);
    layout->addWidget(m_buttons);
    connect(m_points, &QLineEdit::textChanged, this, &AreaPropertiesDialog::showAcceptable);

    connect(m_pick, &QToolButton::clicked, this, &AreaPropertiesDialog::pickLink);
    // textChanged also fires for setText, so the followers are updated when setProperties fills
    // the status text as well as when the user types.
    connect(m_status, &QLineEdit::textChanged, this, &AreaPropertiesDialog::showFollowers);
    connect(m_statusLeftOut, &QCheckBox::toggled, this, &AreaPropertiesDialog::showEnabled);
    connect(m_noLink, &QCheckBox::toggled, this, &AreaPropertiesDialog::showEnabled);
    // A text the user types is the field's own; emptied, the field follows again.
    connect(m_alt, &QLineEdit::textEdited, this, [this](const QString &text) {
        // textEdited fires for the user's edits and not for setText. This is what lets
        // showFollowers write into the field without marking it as the user's own. Deleting the
        // last character brings the status text back at once.
        m_ownAlt = !text.isEmpty();
        showFollowers();
    });
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_ownTitle = !text.isEmpty();
        showFollowers();
    });
    connect(m_linkText, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_ownLinkText = !text.isEmpty();
        showFollowers();
    });
}

// Call it once, after setProperties: it takes the current kind from m_shape, connects the choice,
// and moves the focus that setProperties put on the status text. A later showShape does not update
// the choice.
void AreaPropertiesDialog::offerShapes()
{
    m_shapeName->hide();
    m_shapeChoice->show();
    m_shapeChoice->setCurrentIndex(int(m_shape.index()));
    m_shapeCaption->setText(tr("S&hape:"));
    m_shapeCaption->setBuddy(m_shapeChoice);
    // The shape is read from the fields rather than from m_shape, so numbers typed since it was
    // last shown carry over to the new kind. The previous shape is not remembered: going from a
    // rectangle to a circle and back need not restore the rectangle.
    connect(m_shapeChoice, &QComboBox::activated, this, [this](int kind) {
        showShape(shapeOfKind(properties().shape, ShapeKind(kind)));
    });
    m_shapeChoice->setFocus();
}

QSpinBox *AreaPropertiesDialog::addCoordinate(const QString &label, const QString &name,
                                              const QString &tip)
{
    auto *field = described(new QSpinBox(this), name, tip);
    // Every number an area can have: one past the picture is the map check's to report.
    field->setRange(kMinCoordinate, kMaxCoordinate);
    // Given a plain widget, addRow makes it the label's buddy, so the letter marked in the label
    // reaches the field.
    m_form->addRow(label, field);
    return field;
}

// Widgets passed in beside follow the text field in the same row, in list order.
QLineEdit *AreaPropertiesDialog::addText(const QString &label, const QString &name,
                                         const QString &tip, QList<QWidget *> beside)
{
    auto *field = described(new QLineEdit(this), name, tip);
    field->setValidator(new OneLineValidator(field));
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 32);
    if (beside.isEmpty()) {
        m_form->addRow(label, field);
        return field;
    }
    auto *row = new QHBoxLayout;
    row->addWidget(field, 1);
    for (QWidget *other : beside)
        row->addWidget(other);
    m_form->addRow(label, row);
    // For a row that holds a layout, QFormLayout sets no buddy, and without one the label's
    // shortcut letter would not reach the field.
    if (auto *caption = qobject_cast<QLabel *>(m_form->labelForField(row)))
        caption->setBuddy(field);
    return field;
}

// The order matters. Setting the status text runs showFollowers while the three flags still have
// their earlier values, so the texts it may overwrite are set afterwards, and the flags are
// settled before the closing showFollowers call.
void AreaPropertiesDialog::setProperties(const AreaProperties &properties,
                                         const PropertiesFields &fields)
{
    m_fields = fields;
    showShape(properties.shape);
    m_status->setText(properties.statusText);
    m_statusLeftOut->setChecked(properties.statusLeftOut);
    m_link->setText(properties.link);
    m_noLink->setChecked(properties.noLink);
    m_frame->setText(properties.frame);
    m_linkText->setText(properties.linkText);
    // The prompts propose the status text as the link text; one left so follows it.
    m_ownLinkText = properties.linkText != properties.statusText;
    // The test is for presence, not for content: a stored empty text is the area's own and stays
    // empty until edited.
    m_ownAlt = properties.altText.has_value();
    m_ownTitle = properties.title.has_value();
    m_alt->setText(properties.altText.value_or(QString()));
    m_title->setText(properties.title.value_or(QString()));
    // The rows are found by their field, which works because these two were added with nothing
    // beside them. A field inside a row's layout would not be found this way.
    m_form->setRowVisible(m_frame, fields.frame);
    m_form->setRowVisible(m_linkText, fields.linkText);
    // Fills the alternative text and the title that were absent, which were set to empty just
    // above.
    showFollowers();
    showEnabled();
    m_status->setFocus();
    m_status->selectAll();
}

// The kind in m_shape decides which fields are read; values left in the hidden rows of another
// kind are ignored.
AreaProperties AreaPropertiesDialog::properties() const
{
    AreaProperties properties;
    properties.shape = std::visit(
        Overloaded{
            [this](const AreaRect &) -> AreaShape {
                // Sides typed the wrong way round are sorted: left 50 and right 10 come back as 10
                // and 50.
                return AreaRect{std::min(m_left->value(), m_right->value()),
                                std::min(m_top->value(), m_bottom->value()),
                                std::max(m_left->value(), m_right->value()),
                                std::max(m_top->value(), m_bottom->value())};
            },
            [this](const AreaCircle &) -> AreaShape {
                return AreaCircle{{m_centreX->value(), m_centreY->value()}, m_radius->value()};
            },
            [this](const AreaPolygon &given) -> AreaShape {
                // While the text does not parse, the polygon last shown stands in, so callers get
                // a shape even when OK is disabled.
                return typedPolygon().value_or(given);
            }},
        m_shape);
    // The text is handed over even when it is left out; withProperties disregards it then.
    properties.statusText = m_status->text();
    properties.statusLeftOut = m_statusLeftOut->isChecked();
    properties.link = m_link->text();
    properties.noLink = m_noLink->isChecked();
    properties.frame = m_frame->text();
    // Unlike the two texts below, a following link text is returned as a value. Changing the
    // status text from "Home" to "Start" therefore changes the link text too, even while its row
    // is hidden.
    properties.linkText = m_linkText->text();
    // A follower is returned as absent rather than as a copy of the status text, so the entry does
    // not gain a text of its own.
    if (m_ownAlt)
        properties.altText = m_alt->text();
    if (m_ownTitle)
        properties.title = m_title->text();
    return properties;
}

void AreaPropertiesDialog::showShape(const AreaShape &shape)
{
    m_shape = shape;
    // Exactly one of these pointers is set; they also serve as the visibility flags for the rows
    // below.
    const auto *rect = std::get_if<AreaRect>(&shape);
    const auto *circle = std::get_if<AreaCircle>(&shape);
    const auto *polygon = std::get_if<AreaPolygon>(&shape);
    for (QSpinBox *field : {m_left, m_top, m_right, m_bottom})
        m_form->setRowVisible(field, rect);
    for (QSpinBox *field : {m_centreX, m_centreY, m_radius})
        m_form->setRowVisible(field, circle);
    m_form->setRowVisible(m_points, polygon);
    if (rect) {
        m_shapeName->setText(tr("Rectangle"));
        m_left->setValue(rect->left);
        m_top->setValue(rect->top);
        m_right->setValue(rect->right);
        m_bottom->setValue(rect->bottom);
    } else if (circle) {
        m_shapeName->setText(tr("Circle"));
        m_centreX->setValue(circle->centre.x());
        m_centreY->setValue(circle->centre.y());
        m_radius->setValue(circle->radius);
    } else {
        m_shapeName->setText(tr("Polygon"));
        m_points->setText(polygonPointsText(*polygon));
    }
    // Needed besides the textChanged connection, which stays silent for rectangles and circles and
    // when the polygon's text comes out the same as before.
    showAcceptable();
}

void AreaPropertiesDialog::showAcceptable()
{
    // Rectangles and circles need no check, as their spin boxes hold numbers within range and
    // properties() sorts the sides.
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!std::holds_alternative<AreaPolygon>(m_shape) || typedPolygon());
}

std::optional<AreaPolygon> AreaPropertiesDialog::typedPolygon() const
{
    return polygonOfText(m_points->text());
}

// The file is picked in the page's folder and written as a link from there, with the
// separators a URL has.
void AreaPropertiesDialog::pickLink()
{
    // An empty link starts the chooser on the whole folder by pattern; otherwise it starts on the
    // file now linked.
    const QString start = m_fields.pageFolder + u'/' + (m_link->text().isEmpty()
                                                            ? QStringLiteral("*.*")
                                                            : m_link->text());
    const std::optional<QString> chosen =
        m_dialogs.chooseFileName(tr("Link"), QStringLiteral("*.*"), start);
    // With nothing chosen, the link stays as it was.
    if (chosen)
        m_link->setText(linkFrom(m_fields.pageFolder, *chosen));
}

// Writes just to the three followers and never to the status text, so the textChanged signal that
// leads here is not raised again by its own work.
void AreaPropertiesDialog::showFollowers()
{
    if (!m_ownAlt)
        m_alt->setText(m_status->text());
    if (!m_ownTitle)
        m_title->setText(m_status->text());
    if (!m_ownLinkText)
        m_linkText->setText(m_status->text());
}

// Disabling a field leaves its text in place, so unticking the box brings back what was there.
void AreaPropertiesDialog::showEnabled()
{
    m_status->setEnabled(!m_statusLeftOut->isChecked());
    m_link->setEnabled(!m_noLink->isChecked());
    m_pick->setEnabled(!m_noLink->isChecked());
}

} // namespace quillet
