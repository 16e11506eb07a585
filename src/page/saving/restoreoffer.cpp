/*
 * Looks up leftover copies, asks about each, and then deletes the copy or writes it back, a failed
 * restore ending in a thrown Error.
 */
#include "restoreoffer.h"

#include "pagecopy.h"
#include "savebytes.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QFile>

namespace quillet {

namespace {

void offer(const PageCopy &copy, const QString &pageName, Dialogs &dialogs)
{
    if (!dialogs.confirm(QStringLiteral("A copy of ") + pageName
                         + QStringLiteral(" from an interrupted save was found. Restore it?"))) {
        removePageCopy(copy);
        return;
    }
    checkSaved(restorePageCopy(copy), pageName);
}

} // namespace

void offerPageCopy(const QString &fileName, Dialogs &dialogs)
{
    if (const std::optional<PageCopy> copy = findPageCopy(fileName))
        offer(*copy, fileName, dialogs);
}

void offerPageCopies(Dialogs &dialogs)
{
    // The list is complete before the first question, so removing copies cannot disturb the folder
    // scan.
    for (const PageCopy &copy : findPageCopies())
        offer(copy, QDir::toNativeSeparators(QFile::decodeName(copy.page)), dialogs);
}

} // namespace quillet
