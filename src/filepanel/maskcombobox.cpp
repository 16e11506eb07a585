#include "maskcombobox.h"

#include "comboaccessible.h"
#include "fixedheightdelegate.h"

#include <QLineEdit>

namespace quillet {

MaskComboBox::MaskComboBox(QWidget *parent) : QComboBox(parent)
{
    installPanelComboAccessibility();
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    lineEdit()->setMaxLength(255);
    // The field a screen reader lands in when the box takes the focus.
    lineEdit()->setAccessibleName(QStringLiteral("Mask"));
    setItemDelegate(new FixedHeightDelegate(13, this));
    addItems({QStringLiteral("*.jpg"), QStringLiteral("*.gif"), QStringLiteral("*.bmp"),
              QStringLiteral("*.*")});
    setCurrentIndex(3);
}

} // namespace quillet
