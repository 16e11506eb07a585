#include "replacesave.h"

#include "fileattributes.h"
#include "savenames.h"
#include "temporaryfile.h"

namespace quillet {

std::optional<SaveResult> replaceThroughTemporary(const SaveTarget &target,
                                                  const QByteArray &bytes)
{
    removeStrayTemporaries(folderOf(target.path));

    // The mode is the final one for a new page; a replacement starts private until it has
    // the old file's owner and mode, so a page others may not read is never open to them
    // on the way.
    const bool replacing = target.kind == SaveTarget::Kind::RegularFile;
    TemporaryFile temporary(target.path, replacing ? 0600 : 0666);
    if (!temporary.isOpen())
        return std::nullopt;
    const FileHandle &file = temporary.file();

    // Carried over first, so a file whose owner or attributes cannot be kept has cost no
    // write in vain.
    if (replacing && !copyFileAttributes(target.path, target.status, file.fd()))
        return std::nullopt;
    if (!file.writeAll(bytes) || !file.sync())
        return SaveResult::WriteFailed;
    // The name itself can be what the system refuses, and that shows only now.
    if (!temporary.renameTo(target.path))
        return SaveResult::CannotCreate;
    return SaveResult::Saved;
}

} // namespace quillet
