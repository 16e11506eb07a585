/*
 * Presents the coordinates field to accessibility tools with its mask characters included. The
 * factory answers for CoordinatesEdit objects alone and returns null for others, which leaves them
 * to the other factories. Text queries go through shown(), so offsets count the commas and
 * underscores and agree with the line edit's own caret and selection positions. No text is kept
 * here: each call asks the widget.
 */
#include "coordinatesaccessible.h"

#include "coordinatesedit.h"

#include "platformui/accessiblefactory.h"

#include <QAccessibleWidget>

namespace quillet {

namespace {

// The field as an editable text whose characters are those shown.
class CoordinatesAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CoordinatesAccessible(CoordinatesEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The pointer leaves as void, so it must first be shifted to the text interface base;
        // returning plain this would hand out the wrong address.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.focusable = true;
        return state;
    }

    // The text interface, over the text shown.
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: on "010,___,___,___" the offsets 0 and 3 give "010".
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // The line edit wants a start and a length, so offsets 4 and 7 become start 4, length 3.
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override
    {
        // The caret's rectangle is the one position the line edit gives, so the character is
        // placed relative to it.
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int width = edit()->fontMetrics().horizontalAdvance(shown().mid(offset, 1));
        // The distance from the caret, negative for characters before it: with the caret at 4 and
        // offset 1, it is minus the width of the three characters between. Measuring from the
        // caret also allows for text scrolled sideways.
        const int x = edit()->fontMetrics().horizontalAdvance(shown().left(offset))
            - edit()->fontMetrics().horizontalAdvance(shown().left(edit()->cursorPosition()));
        return QRect(edit()->mapToGlobal(QPoint(caret.center().x() + x, caret.top())),
                     QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    CoordinatesEdit *edit() const { return static_cast<CoordinatesEdit *>(widget()); }
    QString shown() const { return edit()->displayText(); }
};

QAccessibleInterface *coordinatesInterface(const QString &, QObject *object)
{
    if (auto *edit = qobject_cast<CoordinatesEdit *>(object))
        return new CoordinatesAccessible(edit);
    return nullptr;
}

} // namespace

void installCoordinatesAccessibility()
{
    installAccessibleFactoryOnce<coordinatesInterface>();
}

} // namespace quillet
