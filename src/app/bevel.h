#pragma once

#include <QWidget>

namespace quillet {

// A lowered line along the top edge of its rectangle, separating parts of a group.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quillet
