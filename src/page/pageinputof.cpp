/*
 * Gathers the map document's settings, colours and entries, the composed area lines and the
 * picture into one PageInput. The page kind in the settings decides which composed list goes in:
 * an HTML5 page gets the HTML5 areas, any other the classic ones, and the list not chosen stays
 * nullopt.
 */
#include "pageinputof.h"

#include "composedareas.h"
#include "html5page.h"
#include "map/mapdocument.h"

namespace quillet {

PageInput pageInputOf(const MapDocument &document, const ComposedAreas &composed,
                      const QString &picturePath, const std::optional<QSize> &pictureSize)
{
    const PageSettings &settings = document.settings();
    const bool html5 = settings.kind == PageKind::Html5;
    // Designated initialisers must follow the order in which PageInput declares its members.
    // written is not named, so it keeps its default.
    return {.picturePath = picturePath,
            .pictureSource = settings.pictureSource,
            .outputFileName = settings.outputFileName,
            .outputFolder = pageFolder(settings),
            .mapName = settings.mapName,
            .titleProposal = settings.titleProposal,
            .colors = document.colors(),
            .entries = document.entries(),
            .retainPath = settings.RetainPath,
            .border = settings.border,
            .showText = settings.ShowText,
            .kind = settings.kind,
            .html5 = {pageLanguage(QLocale()), pictureSize, settings.scaleWithPicture},
            .composedAreas = html5 ? std::nullopt : std::optional(composed.classicAreas()),
            .composedHtml5Areas = html5 ? std::optional(composed.html5Areas()) : std::nullopt,
            .loadedPage = settings.keepLoadedPage ? settings.loadedPage : nullptr};
}

} // namespace quillet
