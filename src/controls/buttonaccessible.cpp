#include "buttonaccessible.h"

#include "accelerator.h"
#include "win95speedbutton.h"

#include "platformui/accessiblefactory.h"

#include <QKeySequence>

namespace quillet {

namespace {

QAccessibleInterface *buttonInterface(const QString &, QObject *object)
{
    auto *button = qobject_cast<TWin95SpeedButton *>(object);
    return button ? new TWin95ButtonAccessible(button) : nullptr;
}

// "Alt+G" for a caption "&Go": the key combination that clicks the button.
QString acceleratorText(const QString &caption)
{
    const QChar key = captionAccelerator(caption);
    if (key.isNull())
        return {};
    const QKeyCombination combination(Qt::AltModifier, Qt::Key(key.toUpper().unicode()));
    return QKeySequence(combination).toString(QKeySequence::NativeText);
}

// The toggles of a window belong to groups; Down is what they switch.
bool isCheckable(const TWin95SpeedButton &button)
{
    return button.groupIndex() != 0;
}

} // namespace

TWin95ButtonAccessible::TWin95ButtonAccessible(TWin95SpeedButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

// A toggle takes the role Qt gives its own checkable buttons: the bridges to the system's
// tools map a checkable Button to a plain push button, so an up toggle would read as one.
QAccessible::Role TWin95ButtonAccessible::role() const
{
    return isCheckable(*button()) ? QAccessible::CheckBox : QAccessible::Button;
}

TWin95SpeedButton *TWin95ButtonAccessible::button() const
{
    return static_cast<TWin95SpeedButton *>(widget());
}

QAccessible::State TWin95ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const TWin95SpeedButton &b = *button();
    state.pressed = b.faceState() == bfPressed;
    state.checkable = isCheckable(b);
    state.checked = b.isDown();
    return state;
}

QString TWin95ButtonAccessible::text(QAccessible::Text t) const
{
    const TWin95SpeedButton &b = *button();
    switch (t) {
    case QAccessible::Name:
        if (!b.accessibleName().isEmpty())
            return b.accessibleName();
        if (const QString shown = shownCaption(b.caption()); !shown.isEmpty())
            return shown;
        return b.toolTip();
    case QAccessible::Description:
        // The hint that already names a button without caption is not read out twice.
        if (b.accessibleDescription().isEmpty() && text(QAccessible::Name) == b.toolTip())
            return {};
        return QAccessibleWidget::text(t);
    case QAccessible::Accelerator:
        return acceleratorText(b.caption());
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList TWin95ButtonAccessible::actionNames() const
{
    QStringList names;
    if (button()->isEnabled()) {
        names << pressAction();
        // UI automation switches a checkable control through its toggle action.
        if (isCheckable(*button()))
            names << toggleAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void TWin95ButtonAccessible::doAction(const QString &actionName)
{
    if ((actionName == pressAction() || actionName == toggleAction())
        && actionNames().contains(actionName))
        button()->performClick();
    else
        QAccessibleWidget::doAction(actionName);
}

void installButtonAccessibility()
{
    installAccessibleFactoryOnce<buttonInterface>();
}

void notifyCheckedChanged(TWin95SpeedButton *button)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace quillet
