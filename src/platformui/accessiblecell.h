#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace quillet {

// A cell of a widget that accessibility tools see as a table: a leaf with no object of its
// own, so the widget's interface makes and registers it and deletes it when it goes. It is
// valid while its widget lives; a cell says what it shows, where, and in which state.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    explicit AccessibleCell(QWidget *owner) : m_owner(owner) {}

    bool isValid() const override { return m_owner; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner->window()->windowHandle(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_owner);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<QWidget> m_owner;
};

} // namespace quillet
