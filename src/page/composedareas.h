#pragma once

#include "classicareabytes.h"

#include <QList>
#include <QObject>

namespace quillet {

class MapDocument;

// The classic page's lines of every entry of a document, composed when the entry comes or
// changes rather than at each Generate, so that writing a page of many areas is little
// more than writing its bytes.
class ComposedAreas : public QObject {
    Q_OBJECT
public:
    explicit ComposedAreas(const MapDocument &document, QObject *parent = nullptr);

    // One per entry, in the document's order.
    const QList<ClassicAreaBytes> &areas() const { return m_areas; }

private:
    void composeAll();

    const MapDocument &m_document;
    QList<ClassicAreaBytes> m_areas;
};

} // namespace quillet
