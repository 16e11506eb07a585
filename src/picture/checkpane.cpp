#include "checkpane.h"

#include "map/mapdocument.h"

#include <QListWidget>

namespace quillet {

namespace {

// How long changes are gathered before the map is checked: short enough to feel at once,
// long enough that a drag's many steps are checked a few times a second.
constexpr int kGatherMs = 120;

// Where a line of the list keeps the index of the area it is about, -1 for none.
constexpr int kAreaRole = Qt::UserRole;

} // namespace

CheckPane::CheckPane(const MapDocument &document, QWidget *parent)
    : QDockWidget(tr("Check"), parent), m_document(document), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("checkPane"));
    m_list->setObjectName(QStringLiteral("findings"));
    m_list->setAccessibleName(tr("Findings"));
    m_list->setWordWrap(true);
    m_list->setAlternatingRowColors(true);
    setWidget(m_list);
    m_gathering.setSingleShot(true);
    m_gathering.setInterval(kGatherMs);
    connect(&m_gathering, &QTimer::timeout, this, &CheckPane::check);
    connect(m_list, &QListWidget::itemActivated, this, &CheckPane::choose);
    for (auto signal : {&MapDocument::entriesInserted, &MapDocument::entriesRemoved})
        connect(&document, signal, this, &CheckPane::gather);
    connect(&document, &MapDocument::entryChanged, this, &CheckPane::gather);
    // A new map or other settings come one at a time: they are checked at once.
    for (auto signal : {&MapDocument::entriesReset, &MapDocument::settingsChanged})
        connect(&document, signal, this, &CheckPane::check);
    check();
}

void CheckPane::setPictureSize(const QSize &size)
{
    if (size == m_pictureSize)
        return;
    m_pictureSize = size;
    gather();
}

int CheckPane::problemCount()
{
    if (m_gathering.isActive())
        check();
    return m_count;
}

// The first change starts the wait; those after it join the same check.
void CheckPane::gather()
{
    if (!m_gathering.isActive())
        m_gathering.start();
}

void CheckPane::check()
{
    m_gathering.stop();
    const MapCheck result =
        checkMap({m_document.entries(), m_document.settings(), m_pictureSize});
    m_list->clear();
    for (const Finding &finding : result.findings) {
        auto *item = new QListWidgetItem(finding.message, m_list);
        item->setData(kAreaRole, finding.area - 1);
        item->setToolTip(findingCodeName(finding.code));
    }
    if (result.linksNotLookedFor > 0) {
        auto *note = new QListWidgetItem(linksNotLookedForSentence(result.linksNotLookedFor), m_list);
        note->setData(kAreaRole, -1);
        note->setFlags(Qt::ItemIsEnabled);
        note->setForeground(palette().placeholderText());
    }
    m_count = int(result.findings.size());
    emit problemsChanged(m_count);
}

void CheckPane::choose(QListWidgetItem *item)
{
    const int index = item->data(kAreaRole).toInt();
    if (m_document.holds(index))
        emit areaChosen(index);
}

} // namespace quillet
