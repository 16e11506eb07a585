#pragma once

#include <QLabel>

class QStatusBar;

namespace quillet {

// A field of the picture window's status bar, never narrower than its text: where the window
// is too narrow for every field the window grows rather than cut one. A field whose text
// changes all the time, such as the pointer's pixel, can keep the room of its widest text so
// that the fields beside it stand still.
class StatusField : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Keeps at least the room of that text from now on; an empty text keeps none.
    void reserve(const QString &widest);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int m_reserved = 0;
};

// Keeps the status bar at least as wide as all its fields need, as they change, so that its
// window cannot be made narrower: the bar's own layout would squeeze them instead.
void keepFieldsWhole(QStatusBar &bar);

} // namespace quillet
