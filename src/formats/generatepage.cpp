#include "generatepage.h"

#include "formatregistry.h"

#include "page/saving/restoreoffer.h"
#include "page/saving/savebytes.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quillet {

namespace {

// Only a regular file counts: a directory of that name is not found.
bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

GenerateResult generatePage(const PageInput &input, Dialogs &dialogs)
{
    if (!fileExists(input.picturePath)) {
        dialogs.information(QStringLiteral("The picture does not exist...\r"
                                           "Please specify a new picture"));
        return {};
    }
    if (input.outputFileName.isEmpty()) {
        dialogs.information(QStringLiteral("You must specify a filename!"));
        return {.written = false, .focusOnFileName = true};
    }
    const QString output = QDir(input.outputFolder).absoluteFilePath(input.outputFileName);
    offerPageCopy(output, dialogs);
    if (fileExists(output)
        && !dialogs.confirm(QStringLiteral("The file ") + input.outputFileName
                            + QStringLiteral(" already exists!\rDo you want to overwrite it?"))) {
        return {.written = false, .focusOnFileName = true};
    }

    PageAnswers answers;
    answers.title =
        dialogs.prompt(QStringLiteral("Title"), QStringLiteral("Page title:"), input.titleProposal);
    answers.centred =
        dialogs.confirm(QStringLiteral("Do you wish to center the contents of the page?"));
    const QByteArray page = pageFormat(input.kind).write(input, answers);
    SaveResult result = saveBytes(page, output);
    if (lacksSafetyCopy(result)) {
        if (!dialogs.confirm(QCoreApplication::translate(
                                 "quillet::Generate",
                                 "No safety copy of %1 can be made: its folder takes no new "
                                 "file and the cache folder cannot be written. Write it in "
                                 "place anyway?")
                                 .arg(output)))
            return {};
        result = saveBytes(page, output, SafetyCopy::Waived);
    }
    checkSaved(result, output);
    return {.written = true};
}

} // namespace quillet
