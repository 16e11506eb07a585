/*
 * Moves bytes between the commands and files or standard streams, and reports file trouble as a
 * CommandFailure that carries the name to show. For a map, the bytes come in whole, their content
 * picks the format, and that format reads them. Writing goes to the output stream or through
 * saveBytes, whose result decides between a plain return and a message.
 */
#include "mapfiles.h"

#include "formats/formatregistry.h"
#include "page/saving/savebytes.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace quillet {

namespace {

// As large as the page reader takes a page.
constexpr qint64 kLargestInput = 16 * 1024 * 1024;

CommandFailure fileFailure(const QString &path, const QString &message)
{
    return {ExitStatus::FileFailure, shownName(path), message};
}

QByteArray readAtMost(QIODevice &device, const QString &path)
{
    // Asking for one byte more than the limit shows that an input is too large without reading the
    // rest: 16,777,216 bytes pass, while a longer input yields 16,777,217 and fails.
    const QByteArray bytes = device.read(kLargestInput + 1);
    if (bytes.size() > kLargestInput)
        throw fileFailure(path, QCoreApplication::translate("quillet", "It is larger than 16 MiB."));
    return bytes;
}

} // namespace

QString shownName(const QString &path)
{
    return path == u"-" ? QCoreApplication::translate("quillet", "standard input") : path;
}

QByteArray readInput(const QString &path, CommandStreams &streams)
{
    // Compared before the file system is asked, so a file that is really named "-" has to be given
    // as "./-".
    if (path == u"-")
        return readAtMost(streams.in, path);
    const QFileInfo info(path);
    if (!info.exists())
        throw fileFailure(path, QCoreApplication::translate("quillet", "No such file."));
    // A FIFO or a device could hold the command up for ever.
    if (!info.isFile())
        throw fileFailure(path, QCoreApplication::translate("quillet", "It is not a regular file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileFailure(path, QCoreApplication::translate("quillet", "It cannot be opened: %1.")
                                    .arg(file.errorString()));
    return readAtMost(file, path);
}

FormatMap readMapFile(const QString &path, CommandStreams &streams)
{
    const QByteArray bytes = readInput(path, streams);
    // The content decides, not the file's extension, which standard input would not have.
    const MapFormat *format = formatOfBytes(bytes);
    if (!format) {
        throw fileFailure(path, QCoreApplication::translate(
                                    "quillet", "It is neither a page nor a map file Quillet reads."));
    }
    try {
        return format->read(bytes, shownName(path));
    } catch (const Error &error) {
        // runCommand catches CommandFailure, so the reader's Error becomes one here, with its
        // message kept and the file added.
        throw fileFailure(path, error.message());
    }
}

void writeOutput(const QByteArray &bytes, const QString &path, CommandStreams &streams)
{
    if (path.isEmpty()) {
        // A partial write counts as a failure just as -1 does; with no bytes to write, 0 equals 0
        // and passes.
        if (streams.out.write(bytes) != bytes.size())
            throw fileFailure(QCoreApplication::translate("quillet", "standard output"),
                              QCoreApplication::translate("quillet", "It cannot be written."));
        return;
    }
    const SaveResult result = saveBytes(bytes, path);
    switch (result) {
    case SaveResult::Saved:
        return;
    case SaveResult::Busy:
    case SaveResult::NoSafetyCopyFolderFull:
    case SaveResult::NoSafetyCopy:
        checkSaved(result, path); // the message that says why, with no one here to ask
        return;
    case SaveResult::CannotCreate:
        throw fileFailure(path, QCoreApplication::translate("quillet", "It cannot be created."));
    case SaveResult::WriteFailed:
        throw fileFailure(path, QCoreApplication::translate(
                                    "quillet", "Writing it failed; the file is as it was."));
    }
}

} // namespace quillet
