#include "statusfield.h"

#include <QEvent>
#include <QStatusBar>

#include <algorithm>

namespace quillet {

void StatusField::reserve(const QString &widest)
{
    const QMargins margins = contentsMargins();
    m_reserved = widest.isEmpty() ? 0
                                  : fontMetrics().horizontalAdvance(widest) + 2 * margin()
            + margins.left() + margins.right();
    updateGeometry();
}

QSize StatusField::sizeHint() const
{
    const QSize text = QLabel::sizeHint();
    return {std::max(text.width(), m_reserved), text.height()};
}

QSize StatusField::minimumSizeHint() const
{
    return sizeHint();
}

namespace {

// Sets the bar's least width to what its shown fields need, each time its layout is asked
// to change, as it is when a field's text changes.
class WholeFields : public QObject {
public:
    explicit WholeFields(QStatusBar &bar) : QObject(&bar) { bar.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            auto &bar = static_cast<QStatusBar &>(*watched);
            const QMargins margins = bar.contentsMargins();
            int needed = margins.left() + margins.right();
            for (const QWidget *field : bar.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (field->isVisibleTo(&bar) && !field->isWindow())
                    needed += field->minimumSizeHint().width() + kSpacing;
            }
            bar.setMinimumWidth(needed);
        }
        return false;
    }

private:
    // What the bar puts between its fields and around its size grip, with room to spare.
    static constexpr int kSpacing = 8;
};

} // namespace

void keepFieldsWhole(QStatusBar &bar)
{
    new WholeFields(bar);
}

} // namespace quillet
