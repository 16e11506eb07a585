#include "areapropertiesdialog.h"

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platformui/onelinevalidator.h"

#include <QCheckBox>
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

template <class Field>
Field *described(Field *field, const QString &name, const QString &tip)
{
    field->setAccessibleName(name);
    field->setToolTip(tip);
    return field;
}

} // namespace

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
    m_form->addRow(tr("Shape:"), new QLabel(tr("Rectangle"), this));
    m_left = addCoordinate(tr("&Left:"), tr("Left"), tr("The area's leftmost column of pixels"));
    m_top = addCoordinate(tr("&Top:"), tr("Top"), tr("The area's topmost row of pixels"));
    m_right = addCoordinate(tr("&Right:"), tr("Right"), tr("The area's rightmost column of pixels"));
    m_bottom = addCoordinate(tr("&Bottom:"), tr("Bottom"), tr("The area's lowest row of pixels"));
    m_status = addText(tr("&Status-bar text:"), tr("Status-bar text"),
                       tr("What the browser's status bar shows while the pointer is on the area"),
                       {m_statusLeftOut});
    m_link = addText(tr("Lin&k:"), tr("Link"),
                     tr("The page or file the area links to, relative to the page's folder"),
                     {m_pick, m_noLink});
    m_frame = addText(tr("&Frame:"), tr("Frame"),
                      tr("The frame in which to show the linked file; # names none"));
    m_linkText = addText(tr("Link te&xt:"), tr("Link text"),
                         tr("The text of this area's link on the bottom of the page"));
    m_alt = addText(tr("&Alternative text:"), tr("Alternative text"),
                    tr("What the HTML5 page says of the area where the picture is not seen; "
                       "the status-bar text until you change it"));
    m_title = addText(tr("T&itle:"), tr("Title"),
                      tr("The tip the HTML5 page shows over the area; the status-bar text until "
                         "you change it"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(buttons);

    connect(m_pick, &QToolButton::clicked, this, &AreaPropertiesDialog::pickLink);
    connect(m_status, &QLineEdit::textChanged, this, &AreaPropertiesDialog::showFollowers);
    connect(m_statusLeftOut, &QCheckBox::toggled, this, &AreaPropertiesDialog::showEnabled);
    connect(m_noLink, &QCheckBox::toggled, this, &AreaPropertiesDialog::showEnabled);
    // A text the user types is the field's own; emptied, the field follows again.
    connect(m_alt, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_ownAlt = !text.isEmpty();
        showFollowers();
    });
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_ownTitle = !text.isEmpty();
        showFollowers();
    });
}

QSpinBox *AreaPropertiesDialog::addCoordinate(const QString &label, const QString &name,
                                              const QString &tip)
{
    auto *field = described(new QSpinBox(this), name, tip);
    m_form->addRow(label, field);
    return field;
}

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
    if (auto *caption = qobject_cast<QLabel *>(m_form->labelForField(row)))
        caption->setBuddy(field);
    return field;
}

void AreaPropertiesDialog::setProperties(const AreaProperties &properties,
                                         const PropertiesFields &fields)
{
    m_fields = fields;
    const QRect &bounds = fields.bounds;
    for (QSpinBox *x : {m_left, m_right})
        x->setRange(bounds.left(), bounds.right());
    for (QSpinBox *y : {m_top, m_bottom})
        y->setRange(bounds.top(), bounds.bottom());
    m_left->setValue(properties.rect.left);
    m_top->setValue(properties.rect.top);
    m_right->setValue(properties.rect.right);
    m_bottom->setValue(properties.rect.bottom);
    m_status->setText(properties.statusText);
    m_statusLeftOut->setChecked(properties.statusLeftOut);
    m_link->setText(properties.link);
    m_noLink->setChecked(properties.noLink);
    m_frame->setText(properties.frame);
    m_linkText->setText(properties.linkText);
    m_ownAlt = properties.altText.has_value();
    m_ownTitle = properties.title.has_value();
    m_alt->setText(properties.altText.value_or(QString()));
    m_title->setText(properties.title.value_or(QString()));
    m_form->setRowVisible(m_frame, fields.frame);
    m_form->setRowVisible(m_linkText, fields.linkText);
    showFollowers();
    showEnabled();
    m_status->setFocus();
    m_status->selectAll();
}

AreaProperties AreaPropertiesDialog::properties() const
{
    AreaProperties properties;
    properties.rect = {std::min(m_left->value(), m_right->value()),
                       std::min(m_top->value(), m_bottom->value()),
                       std::max(m_left->value(), m_right->value()),
                       std::max(m_top->value(), m_bottom->value())};
    properties.statusText = m_status->text();
    properties.statusLeftOut = m_statusLeftOut->isChecked();
    properties.link = m_link->text();
    properties.noLink = m_noLink->isChecked();
    properties.frame = m_frame->text();
    properties.linkText = m_linkText->text();
    if (m_ownAlt)
        properties.altText = m_alt->text();
    if (m_ownTitle)
        properties.title = m_title->text();
    return properties;
}

// The file is picked in the page's folder and written as a link from there, with the
// separators a URL has.
void AreaPropertiesDialog::pickLink()
{
    const QString start = m_fields.pageFolder + u'/' + (m_link->text().isEmpty()
                                                            ? QStringLiteral("*.*")
                                                            : m_link->text());
    const std::optional<QString> chosen =
        m_dialogs.chooseFileName(tr("Link"), QStringLiteral("*.*"), start);
    if (chosen)
        m_link->setText(linkFrom(m_fields.pageFolder, *chosen));
}

void AreaPropertiesDialog::showFollowers()
{
    if (!m_ownAlt)
        m_alt->setText(m_status->text());
    if (!m_ownTitle)
        m_title->setText(m_status->text());
}

void AreaPropertiesDialog::showEnabled()
{
    m_status->setEnabled(!m_statusLeftOut->isChecked());
    m_link->setEnabled(!m_noLink->isChecked());
    m_pick->setEnabled(!m_noLink->isChecked());
}

} // namespace quillet
