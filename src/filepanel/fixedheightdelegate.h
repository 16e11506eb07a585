#pragma once

#include <QStyledItemDelegate>

namespace quillet {

// Draws items as usual but gives each the same height, as the design's list boxes have.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject *parent);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_height;
};

} // namespace quillet
