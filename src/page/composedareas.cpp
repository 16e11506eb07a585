/*
 * Keeps a list of composed lines in step with the document's entries, index for index, by
 * repeating on it each change the document signals.
 */
#include "composedareas.h"

#include "map/mapdocument.h"

namespace quillet {

ComposedAreas::ComposedAreas(const MapDocument &document, QObject *parent)
    : QObject(parent), m_document(document)
{
    // The document may hold entries already, for which no signal will come.
    composeAll();
    // The entry is read back from the document, which signals only after it has written.
    connect(&document, &MapDocument::entryInserted, this,
            [this](int index) { m_areas.insert(index, classicAreaBytes(m_document.at(index))); });
    connect(&document, &MapDocument::entryRemoved, this,
            [this](int index) { m_areas.removeAt(index); });
    connect(&document, &MapDocument::entryChanged, this,
            [this](int index) { m_areas[index] = classicAreaBytes(m_document.at(index)); });
    connect(&document, &MapDocument::entriesReset, this, &ComposedAreas::composeAll);
}

void ComposedAreas::composeAll()
{
    m_areas = classicAreasOf(m_document.entries());
}

} // namespace quillet
