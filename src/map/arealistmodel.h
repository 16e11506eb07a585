#pragma once

#include <QAbstractListModel>

namespace quillet {

class MapDocument;

// The entry list as a view sees it: one row per entry, showing its display line and what
// the area does. It holds no lines of its own; it passes the document's changes on to its
// views.
class AreaListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // What the area does, shown after the display line: "Mountain → mountain.html" (its
    // status-bar text, else its link text, and its link, or "no link"). The tooltip and the
    // accessible description are the whole line.
    static constexpr int DetailRole = Qt::UserRole + 1;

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
