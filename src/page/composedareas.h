#pragma once

#include "classicareabytes.h"
#include "html5areabytes.h"

#include <QList>
#include <QObject>

#include <optional>

namespace quillet {

class MapDocument;

// The page lines of every entry of a document, of the classic page and of the HTML5 page,
// each composed when a Generate of that kind first needs it and kept until the entry
// changes, so that writing a page of many areas again is little more than writing its
// bytes, and a map loaded costs nothing for a kind it is not written as.
class ComposedAreas : public QObject {
    Q_OBJECT
public:
    explicit ComposedAreas(const MapDocument &document, QObject *parent = nullptr);

    // One per entry, in the document's order.
    QList<ClassicAreaBytes> classicAreas() const;
    QList<Html5AreaBytes> html5Areas() const;

private:
    // One per entry of the document, none until composed.
    template <typename Bytes>
    struct Kept {
        QList<std::optional<Bytes>> areas;
        bool allComposed = false;
    };

    template <typename Bytes>
    QList<Bytes> composed(Kept<Bytes> &kept, Bytes (*compose)(const AreaEntry &)) const;
    void forget();

    const MapDocument &m_document;
    mutable Kept<ClassicAreaBytes> m_classic;
    mutable Kept<Html5AreaBytes> m_html5;
};

} // namespace quillet
