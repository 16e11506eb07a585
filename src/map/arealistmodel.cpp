#include "arealistmodel.h"

#include "mapdocument.h"

namespace quillet {

AreaListModel::AreaListModel(const MapDocument &document, QObject *parent)
    : QAbstractListModel(parent), m_document(document), m_rows(document.count())
{
    connect(&document, &MapDocument::entryInserted, this, [this](int index) {
        beginInsertRows({}, index, index);
        ++m_rows;
        endInsertRows();
    });
    connect(&document, &MapDocument::entryRemoved, this, [this](int index) {
        beginRemoveRows({}, index, index);
        --m_rows;
        endRemoveRows();
    });
    connect(&document, &MapDocument::entryChanged, this, [this](int index) {
        emit dataChanged(this->index(index), this->index(index), {Qt::DisplayRole});
    });
    connect(&document, &MapDocument::entriesReset, this, [this] {
        beginResetModel();
        m_rows = m_document.count();
        endResetModel();
    });
}

int AreaListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant AreaListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !m_document.holds(index.row()))
        return {};
    return m_document.at(index.row()).geometry.coordinatesText();
}

} // namespace quillet
