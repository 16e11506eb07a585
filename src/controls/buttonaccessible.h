#pragma once

#include <QAccessibleWidget>

namespace quillet {

class TWin95SpeedButton;

// What screen readers and UI automation see of a Win95-style button: a push button, or when
// it belongs to a group a toggle (a check box, checked while Down); named by its shown caption,
// or by its hint (the tool tip) when it has none; pressed through the action interface as a
// left click presses it.
class TWin95ButtonAccessible : public QAccessibleWidget {
public:
    explicit TWin95ButtonAccessible(TWin95SpeedButton *button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TWin95SpeedButton *button() const;
};

// Lets QAccessible answer with TWin95ButtonAccessible for every Win95-style button; the
// buttons call it when they are created, and it installs its factory only once.
void installButtonAccessibility();

// Tells the accessibility tools that the button's checked state changed.
void notifyCheckedChanged(TWin95SpeedButton *button);

} // namespace quillet
