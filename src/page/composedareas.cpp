/*
 * Keeps the finished bytes of the map's entries in two parallel lists, one per page kind, with one
 * slot per entry. The document's signals insert, empty or drop slots so that slot i stays entry i,
 * and a request fills the empty slots before returning a full list.
 */
#include "composedareas.h"

#include "html5page.h"
#include "map/mapdocument.h"

namespace quillet {

ComposedAreas::ComposedAreas(const MapDocument &document, QObject *parent)
    : QObject(parent), m_document(document)
{
    forget();
    const auto each = [this](auto change) {
        change(m_classic);
        change(m_html5);
    };
    connect(&document, &MapDocument::entriesInserted, this, [each](int first, int count) {
        each([=](auto &kept) {
            // Later slots move up with their bytes: of 3 entries, inserting 2 at index 1 leaves
            // slots 1 and 2 empty and moves slot 1 to 3.
            kept.areas.insert(first, count, std::nullopt);
            kept.allComposed = false;
        });
    });
    connect(&document, &MapDocument::entriesRemoved, this, [each](int first, int count) {
        // allComposed can stay as it is, since removing slots leaves no new empty one.
        each([=](auto &kept) { kept.areas.remove(first, count); });
    });
    connect(&document, &MapDocument::entryChanged, this, [each](int index) {
        each([=](auto &kept) {
            kept.areas[index].reset();
            kept.allComposed = false;
        });
    });
    connect(&document, &MapDocument::entriesReset, this, &ComposedAreas::forget);
}

void ComposedAreas::forget()
{
    m_classic = {QList<std::optional<ClassicAreaBytes>>(m_document.count()), false};
    m_html5 = {QList<std::optional<Html5AreaBytes>>(m_document.count()), false};
}

template <typename Bytes>
QList<Bytes> ComposedAreas::composed(Kept<Bytes> &kept, Bytes (*compose)(const AreaEntry &)) const
{
    QList<Bytes> areas;
    areas.reserve(kept.areas.size());
    for (qsizetype i = 0; i < kept.areas.size(); ++i) {
        std::optional<Bytes> &area = kept.areas[i];
        // With allComposed set, no slot is empty, so the dereference below holds without this
        // test.
        if (!kept.allComposed && !area)
            area = compose(m_document.at(int(i)));
        areas << *area;
    }
    kept.allComposed = true;
    return areas;
}

QList<ClassicAreaBytes> ComposedAreas::classicAreas() const
{
    return composed(m_classic, &classicAreaBytes);
}

QList<Html5AreaBytes> ComposedAreas::html5Areas() const
{
    return composed(m_html5, &html5AreaBytes);
}

} // namespace quillet
