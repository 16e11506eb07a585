/*
 * Turns the window's values and two dialog answers into a saved page. Each early return leaves the
 * disk untouched and tells the caller through focusOnFileName whether the file name is what needs
 * changing. Past those checks the values are gathered in a PageContent, assembled into lines,
 * saved and handed back.
 */
#include "generatepage.h"

#include "pageassembly.h"
#include "pagefile.h"
#include "pagevalues.h"
#include "platform/dialogs.h"

#include <QFileInfo>

namespace quillet {

namespace {

// Only a regular file counts: a directory of that name is not found.
bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

GenerateResult generatePage(const GenerateInput &input, Dialogs &dialogs)
{
    if (!fileExists(input.picturePath)) {
        dialogs.information(QStringLiteral("The picture does not exist...\r"
                                           "Please specify a new picture"));
        // focusOnFileName stays false here, because the picture is at fault and not the output
        // name.
        return {};
    }
    if (input.outputFileName.isEmpty()) {
        dialogs.information(QStringLiteral("You must specify a filename!"));
        return {.page = std::nullopt, .focusOnFileName = true};
    }
    // Confirm is asked only when the file exists, so a new name goes straight on to the title
    // prompt.
    if (fileExists(input.outputFileName)
        && !dialogs.confirm(QStringLiteral("The file ") + input.outputFileName
                            + QStringLiteral(" already exists!\rDo you want to overwrite it?"))) {
        return {.page = std::nullopt, .focusOnFileName = true};
    }

    PageContent content;
    content.title = dialogs.prompt(QStringLiteral("Title"), QStringLiteral("Page title:"),
                                   QStringLiteral("Navigation page"));
    content.centred =
        dialogs.confirm(QStringLiteral("Do you wish to center the contents of the page?"));
    content.colors = input.colors;
    content.scriptLines = input.scriptLines;
    content.pictureSource = pictureSourceOf(input.picturePath, input.retainPath);
    content.map = mapReferenceOf(input.mapName);
    content.border = input.border;
    content.areaLines = input.areaLines;
    content.showText = input.showText;
    content.textLinks = input.textLinks;

    QStringList page = assemblePage(content);
    // Saving comes before the move below, which empties the list; if it throws, the return is
    // never reached.
    savePage(page, input.outputFileName);
    return {.page = std::move(page)};
}

} // namespace quillet
