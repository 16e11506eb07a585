/*
 * Keeps the width the standard delegate works out for an item and replaces only the height with
 * the constructor's number.
 */
#include "fixedheightdelegate.h"

namespace quillet {

FixedHeightDelegate::FixedHeightDelegate(int height, QObject *parent)
    : QStyledItemDelegate(parent), m_height(height)
{
}

QSize FixedHeightDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
}

} // namespace quillet
