#include "pageinputof.h"

#include "composedareas.h"
#include "html5page.h"
#include "map/mapdocument.h"

namespace quillet {

PageInput pageInputOf(const MapDocument &document, const ComposedAreas &composed,
                      const QString &picturePath, const std::optional<QSize> &pictureSize)
{
    const PageSettings &settings = document.settings();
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
            .composedAreas = composed.areas(),
            .loadedPage = settings.keepLoadedPage ? settings.loadedPage : nullptr};
}

} // namespace quillet
