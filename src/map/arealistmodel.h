#pragma once

#include <QAbstractListModel>

namespace quillet {

class MapDocument;

// The entry list as a view sees it: one row per entry, showing its display line. It holds
// no lines of its own; it passes the document's changes on to its views.
class AreaListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit AreaListModel(const MapDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    const MapDocument &m_document;
    // The rows the views know of. The document has changed already when its signal comes,
    // so the views are told from this count, which follows only once they have been.
    int m_rows = 0;
};

} // namespace quillet
