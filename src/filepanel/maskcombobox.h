#pragma once

#include <QComboBox>

namespace quillet {

// `Masks`: an editable box of file masks, "*.jpg", "*.gif", "*.bmp" and "*.*", showing
// "*.*". Its currentTextChanged signal reports every edit and every item chosen; the
// window hands that text to the file list. Typed text is neither completed from the items
// nor added to them.
class MaskComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit MaskComboBox(QWidget *parent = nullptr);
};

} // namespace quillet
