/*
 * Carries the page kind and its scaling between runs in QSettings, and offers them in a menu bound
 * to one document. The menu keeps no settings itself: a choice goes to the document, whose
 * settingsChanged signal then sets the ticks and greys out what does not apply. The same signal
 * drives the saving, so a change is remembered whether or not it came from the menu.
 */
#include "pagechoice.h"

#include "formats/formatregistry.h"
#include "map/mapdocument.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace quillet {

namespace {

const QString kKindKey = QStringLiteral("page/kind");
const QString kScaleKey = QStringLiteral("page/scaleWithPicture");

} // namespace

PageSettings rememberedPageSettings()
{
    // QSettings finds its store by the application and organization names, so nameApplication must
    // have run before this.
    const QSettings stored;
    PageSettings settings;
    // Stored by the format's name; one no longer known gives the classic page.
    if (const MapFormat *format = formatNamed(stored.value(kKindKey).toString()))
        settings.kind = format->pageKind().value_or(PageKind::Classic);
    settings.scaleWithPicture = stored.value(kScaleKey, false).toBool();
    return settings;
}

void rememberPageKind(const MapDocument &document)
{
    QObject::connect(&document, &MapDocument::settingsChanged, &document,
                     [&document, kept = document.settings()]() mutable {
        const PageSettings &settings = document.settings();
        // The signal also comes for other settings; comparing with the last kept pair avoids a
        // needless write.
        if (settings.kind == kept.kind && settings.scaleWithPicture == kept.scaleWithPicture)
            return;
        kept = settings;
        QSettings stored;
        stored.setValue(kKindKey, pageFormat(settings.kind).id());
        stored.setValue(kScaleKey, settings.scaleWithPicture);
    });
}

QMenu *createPageMenu(MapDocument &document, QWidget *parent)
{
    auto *menu = new QMenu(QObject::tr("&Page"), parent);
    // An action group is exclusive by default, so ticking one kind unticks the rest.
    auto *kinds = new QActionGroup(menu);
    QList<std::pair<QAction *, PageKind>> choices;
    for (const MapFormat *format : mapFormats()) {
        const std::optional<PageKind> kind = format->pageKind();
        if (!kind)
            continue;
        // The first letter of the name is its key.
        QAction *action = menu->addAction(u'&' + format->name());
        action->setCheckable(true);
        kinds->addAction(action);
        choices.append({action, *kind});
        // Only a user's choice emits triggered; setChecked in show does not, so the two cannot
        // call each other in a loop.
        QObject::connect(action, &QAction::triggered, menu, [&document, kind = *kind] {
            document.setPageKind(kind, document.settings().scaleWithPicture);
        });
    }
    menu->addSeparator();
    QAction *scale = menu->addAction(QObject::tr("&Scale the map with the picture"));
    scale->setCheckable(true);

    menu->addSeparator();
    QAction *keep = menu->addAction(QObject::tr("&Keep the loaded page around the map"));
    keep->setCheckable(true);

    // Around the loaded page, the kind of page and its scaling do not apply.
    const auto show = [=, &document] {
        const PageSettings &settings = document.settings();
        // Both are needed: with keepLoadedPage set but no page loaded, the kinds stay enabled and
        // the keep entry is unticked and disabled.
        const bool around = settings.loadedPage && settings.keepLoadedPage;
        for (const auto &[action, kind] : choices) {
            action->setChecked(kind == settings.kind);
            action->setEnabled(!around);
        }
        scale->setChecked(settings.scaleWithPicture);
        // No other page scales by script.
        scale->setEnabled(settings.kind == PageKind::Html5 && !around);
        keep->setEnabled(settings.loadedPage != nullptr);
        keep->setChecked(around);
    };
    // The signal reports only later changes, so the first state is set by hand.
    show();
    QObject::connect(&document, &MapDocument::settingsChanged, menu, show);
    QObject::connect(scale, &QAction::triggered, menu, [&document](bool on) {
        document.setPageKind(document.settings().kind, on);
    });
    QObject::connect(keep, &QAction::triggered, menu,
                     [&document](bool on) { document.setKeepLoadedPage(on); });
    return menu;
}

} // namespace quillet
