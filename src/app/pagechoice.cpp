/*
 * Keeps the page kind and the scaling flag in step between a document, its Page menu and the
 * stored settings. A chosen action only calls setPageKind on the document; the settingsChanged
 * signal then leads back to the menu's check marks and, once rememberPageKind has been called for
 * that document, to QSettings. The next run reads the same two keys to start a new map.
 */
#include "pagechoice.h"

#include "map/mapdocument.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace quillet {

namespace {

const QString kKindKey = QStringLiteral("page/kind");
const QString kScaleKey = QStringLiteral("page/scaleWithPicture");
const QString kHtml5 = QStringLiteral("html5");

} // namespace

PageSettings rememberedPageSettings()
{
    const QSettings stored;
    PageSettings settings;
    // A missing key, as on a first run, and any text but "html5" give the classic page.
    settings.kind =
        stored.value(kKindKey).toString() == kHtml5 ? PageKind::Html5 : PageKind::Classic;
    settings.scaleWithPicture = stored.value(kScaleKey, false).toBool();
    return settings;
}

void rememberPageKind(const MapDocument &document)
{
    // The document is also the context object, so the connection ends with it and the captured
    // reference cannot outlive it.
    QObject::connect(&document, &MapDocument::settingsChanged, &document,
                     [&document, kept = document.settings()]() mutable {
        const PageSettings &settings = document.settings();
        // The signal may tell of other settings too; only a difference in these two from the kept
        // copy leads to a write.
        if (settings.kind == kept.kind && settings.scaleWithPicture == kept.scaleWithPicture)
            return;
        kept = settings;
        QSettings stored;
        stored.setValue(kKindKey, settings.kind == PageKind::Html5 ? kHtml5
                                                                   : QStringLiteral("classic"));
        stored.setValue(kScaleKey, settings.scaleWithPicture);
    });
}

QMenu *createPageMenu(MapDocument &document, QWidget *parent)
{
    auto *menu = new QMenu(QObject::tr("&Page"), parent);
    auto *kinds = new QActionGroup(menu);
    QAction *classic = menu->addAction(QObject::tr("&Classic page"));
    QAction *html5 = menu->addAction(QObject::tr("&HTML5 page"));
    for (QAction *action : {classic, html5}) {
        action->setCheckable(true);
        kinds->addAction(action);
    }
    menu->addSeparator();
    QAction *scale = menu->addAction(QObject::tr("&Scale the map with the picture"));
    scale->setCheckable(true);

    const auto show = [=, &document] {
        const PageSettings &settings = document.settings();
        (settings.kind == PageKind::Html5 ? html5 : classic)->setChecked(true);
        scale->setChecked(settings.scaleWithPicture);
        scale->setEnabled(settings.kind == PageKind::Html5); // a classic page does not scale
    };
    show();
    QObject::connect(&document, &MapDocument::settingsChanged, menu, show);
    // The handlers use triggered, not toggled: show calls setChecked, which does not emit
    // triggered, so following the document never changes it again.
    QObject::connect(classic, &QAction::triggered, menu, [&document] {
        document.setPageKind(PageKind::Classic, document.settings().scaleWithPicture);
    });
    QObject::connect(html5, &QAction::triggered, menu, [&document] {
        document.setPageKind(PageKind::Html5, document.settings().scaleWithPicture);
    });
    QObject::connect(scale, &QAction::triggered, menu, [&document](bool on) {
        document.setPageKind(document.settings().kind, on);
    });
    return menu;
}

} // namespace quillet
