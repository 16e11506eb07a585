#include "generatepage.h"

#include "formatregistry.h"

#include "pagereader/pagerecord.h"
#include "pageupdate/pageupdate.h"

#include "page/saving/restoreoffer.h"
#include "page/saving/savebytes.h"
#include "platform/dialogs.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillet {

namespace {

// Only a regular file counts: a directory of that name is not found.
bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString tr(const char *text)
{
    return QCoreApplication::translate("quillet::Generate", text);
}

// The page to write the map into: the one loaded, or, when another editor saved it since,
// the version on disk if the user so chooses and its map is found there. None: the user
// cancelled.
std::shared_ptr<const LoadedPage> pageToUpdate(const PageInput &input, const QString &output,
                                               Dialogs &dialogs)
{
    const std::shared_ptr<const LoadedPage> &loaded = input.loadedPage;
    if (QFileInfo(output) != QFileInfo(loaded->path) || !QFileInfo::exists(output))
        return loaded;
    // What Generate wrote there itself is the loaded page with the map of then in it. A file
    // of another size or time is read, since it may hold the same bytes still.
    const FileIdentity now = identityOf(output);
    if (now == loaded->identity || now == input.written)
        return loaded;
    QFile file(output);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) == loaded->hash)
        return loaded;
    const QString name = QDir::toNativeSeparators(output);
    if (dialogs.confirm(tr("The page %1 was changed on disk after it was loaded.\r"
                           "Write the map into the version on disk?").arg(name))) {
        try {
            if (auto page = readLoadedPage(output, input.colors).loadedPage)
                return page;
        } catch (const Error &) {
        }
        dialogs.information(tr("The map of %1 can no longer be found in it.").arg(name));
    }
    if (dialogs.confirm(tr("Overwrite %1 with the page as it was loaded, with the map?").arg(name)))
        return loaded;
    return nullptr;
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
    // The loaded page keeps its own title and layout; only its map is written.
    std::shared_ptr<const LoadedPage> loaded;
    if (input.loadedPage && !(loaded = pageToUpdate(input, output, dialogs)))
        return {};
    const QByteArray page =
        loaded ? updatedPage(*loaded, input) : pageFormat(input.kind).write(input, answers);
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
    return {.written = true, .identity = identityOf(output)};
}

} // namespace quillet
