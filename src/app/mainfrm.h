#pragma once

#include <QWidget>

namespace quillet {

// The main window: it holds the whole working state of the map in its controls.
class TMainFrm : public QWidget {
    Q_OBJECT
public:
    explicit TMainFrm(QWidget *parent = nullptr);
};

} // namespace quillet
