#include "composedareas.h"

#include "map/mapdocument.h"

namespace quillet {

ComposedAreas::ComposedAreas(const MapDocument &document, QObject *parent)
    : QObject(parent), m_document(document)
{
    composeAll();
    connect(&document, &MapDocument::entriesInserted, this, [this](int first, int count) {
        m_areas.insert(first, count, {});
        for (int i = first; i < first + count; ++i)
            m_areas[i] = classicAreaBytes(m_document.at(i));
    });
    connect(&document, &MapDocument::entriesRemoved, this,
            [this](int first, int count) { m_areas.remove(first, count); });
    connect(&document, &MapDocument::entryChanged, this,
            [this](int index) { m_areas[index] = classicAreaBytes(m_document.at(index)); });
    connect(&document, &MapDocument::entriesReset, this, &ComposedAreas::composeAll);
}

void ComposedAreas::composeAll()
{
    m_areas = classicAreasOf(m_document.entries());
}

} // namespace quillet
