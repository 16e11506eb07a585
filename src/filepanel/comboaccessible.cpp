/*
 * Supplies the accessible interface of the drive and mask combo boxes, which reports the current
 * text as the value, and as the name only while no accessible name is set.
 */
#include "comboaccessible.h"

#include "drivecombobox.h"
#include "maskcombobox.h"

#include "platformui/accessiblefactory.h"

#include <QAccessibleWidget>

namespace quillet {

namespace {

class PanelComboAccessible final : public QAccessibleWidget {
public:
    explicit PanelComboAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The constructor accepts only a QComboBox, so the static cast holds.
        const auto *box = static_cast<QComboBox *>(widget());
        if (t == QAccessible::Value || (t == QAccessible::Name && box->accessibleName().isEmpty()))
            return box->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *panelComboInterface(const QString &, QObject *object)
{
    if (auto *drive = qobject_cast<DriveComboBox *>(object))
        return new PanelComboAccessible(drive);
    if (auto *mask = qobject_cast<MaskComboBox *>(object))
        return new PanelComboAccessible(mask);
    // A null result lets Qt go on to other factories for objects of other types.
    return nullptr;
}

} // namespace

void installPanelComboAccessibility()
{
    installAccessibleFactoryOnce<panelComboInterface>();
}

} // namespace quillet
