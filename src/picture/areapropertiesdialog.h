#pragma once

#include "areaproperties.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace quillet {

class Dialogs;

// The "Area properties" box: every value of one area in a field of its own, each with a
// label, a tooltip and an accessible name: the shape's numbers as they are, wherever they lie
// (a polygon's as one list, which must name three points or more for OK to take it), the
// texts. The alternative text, the title and a link text that was the status-bar text show
// the status-bar text until the user types into them; emptied, they follow it again. The box
// changes nothing itself: whoever opened it reads properties() once it is accepted.
class AreaPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // The "..." button picks the linked file through dialogs.
    explicit AreaPropertiesDialog(Dialogs &dialogs, QWidget *parent = nullptr);

    void setProperties(const AreaProperties &properties, const PropertiesFields &fields);
    // For a new area typed in: the shape becomes a choice, another kind starting where the
    // shape shown stands (see shapeOfKind).
    void offerShapes();
    AreaProperties properties() const;

private:
    QSpinBox *addCoordinate(const QString &label, const QString &name, const QString &tip);
    QLineEdit *addText(const QString &label, const QString &name, const QString &tip,
                       QList<QWidget *> beside = {});
    void pickLink();
    void showFollowers();
    void showEnabled();
    void showShape(const AreaShape &shape);
    void showAcceptable();
    std::optional<AreaPolygon> typedPolygon() const;

    Dialogs &m_dialogs;
    PropertiesFields m_fields;
    QFormLayout *m_form;
    QLabel *m_shapeCaption;
    QLabel *m_shapeName;
    QComboBox *m_shapeChoice;
    QSpinBox *m_left;
    QSpinBox *m_top;
    QSpinBox *m_right;
    QSpinBox *m_bottom;
    QSpinBox *m_centreX;
    QSpinBox *m_centreY;
    QSpinBox *m_radius;
    QLineEdit *m_points;
    QDialogButtonBox *m_buttons;
    AreaShape m_shape; // the kind shown, and the polygon given
    QCheckBox *m_statusLeftOut;
    QLineEdit *m_status;
    QToolButton *m_pick;
    QCheckBox *m_noLink;
    QLineEdit *m_link;
    QLineEdit *m_frame;
    QLineEdit *m_linkText;
    QLineEdit *m_alt;
    QLineEdit *m_title;
    bool m_ownLinkText = false;
    bool m_ownAlt = false;
    bool m_ownTitle = false;
};

} // namespace quillet
