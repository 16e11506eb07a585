#include "pagechoice.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace quillet {

namespace {

const QString kKindKey = QStringLiteral("page/kind");
const QString kScaleKey = QStringLiteral("page/scaleWithPicture");
const QString kHtml5 = QStringLiteral("html5");

} // namespace

PageChoice::PageChoice(QObject *parent) : QObject(parent)
{
    const QSettings settings;
    m_kind = settings.value(kKindKey).toString() == kHtml5 ? PageKind::Html5 : PageKind::Classic;
    m_scale = settings.value(kScaleKey, false).toBool();
}

void PageChoice::set(PageKind kind, bool scaleWithPicture)
{
    if (kind == m_kind && scaleWithPicture == m_scale)
        return;
    m_kind = kind;
    m_scale = scaleWithPicture;
    QSettings settings;
    settings.setValue(kKindKey, kind == PageKind::Html5 ? kHtml5 : QStringLiteral("classic"));
    settings.setValue(kScaleKey, scaleWithPicture);
    emit changed();
}

QMenu *PageChoice::createMenu(QWidget *parent)
{
    auto *menu = new QMenu(tr("&Page"), parent);
    auto *kinds = new QActionGroup(menu);
    QAction *classic = menu->addAction(tr("&Classic page"));
    QAction *html5 = menu->addAction(tr("&HTML5 page"));
    for (QAction *action : {classic, html5}) {
        action->setCheckable(true);
        kinds->addAction(action);
    }
    menu->addSeparator();
    QAction *scale = menu->addAction(tr("&Scale the map with the picture"));
    scale->setCheckable(true);

    const auto show = [=, this] {
        (m_kind == PageKind::Html5 ? html5 : classic)->setChecked(true);
        scale->setChecked(m_scale);
        scale->setEnabled(m_kind == PageKind::Html5); // a classic page does not scale
    };
    show();
    connect(this, &PageChoice::changed, menu, show);
    connect(classic, &QAction::triggered, this, [this] { set(PageKind::Classic, m_scale); });
    connect(html5, &QAction::triggered, this, [this] { set(PageKind::Html5, m_scale); });
    connect(scale, &QAction::toggled, this, [this](bool on) { set(m_kind, on); });
    return menu;
}

} // namespace quillet
