#pragma once

#include "mapcheck/mapcheck.h"

#include <QDockWidget>
#include <QSize>
#include <QTimer>

class QListWidget;
class QListWidgetItem;

namespace quillet {

class MapDocument;

// The Check pane: what would not work in the page written from the map, one finding a line,
// following every change of the map. Changes of areas, which come fast while an area is
// dragged, are gathered so that the map is checked at most once in a short while; a new map
// or other settings are checked at once. A double-click on a finding about an area asks
// to show that area.
class CheckPane : public QDockWidget {
    Q_OBJECT
public:
    explicit CheckPane(const MapDocument &document, QWidget *parent = nullptr);

    // The natural size of the picture shown, which the areas are checked against; empty
    // while there is none.
    void setPictureSize(const QSize &size);

    // Checks the map now when a change is still waiting, and says how many findings it has.
    int problemCount();

signals:
    // The number of findings, each time the map has been checked.
    void problemsChanged(int count);
    // The finding double-clicked is about the area at that index.
    void areaChosen(int index);

private:
    void gather();
    void check();
    void choose(QListWidgetItem *item);

    const MapDocument &m_document;
    QListWidget *m_list;
    QTimer m_gathering;
    QSize m_pictureSize;
    int m_count = 0;
};

} // namespace quillet
