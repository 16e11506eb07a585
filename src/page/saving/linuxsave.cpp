#include "savebytes.h"

#include "inplacesave.h"
#include "pagelock.h"
#include "replacesave.h"
#include "savetarget.h"

namespace quillet {

// A rename keeps the old page safe until the new one is whole, so it is the way taken
// wherever it does no harm. It would harm a file with several hard links (the other
// names keep the old page), and it cannot serve where the directory takes no new file,
// the temporary name does not fit or the owner cannot be kept: those are written in place.
SaveResult saveBytes(const QByteArray &bytes, const QString &fileName, SafetyCopy safety)
{
    const LockedTarget locked = lockSaveTarget(fileName);
    if (locked.busy)
        return SaveResult::Busy;
    const SaveTarget &target = locked.target;
    if (target.kind == SaveTarget::Kind::Refused)
        return SaveResult::CannotCreate;
    if (target.kind == SaveTarget::Kind::RegularFile && target.status.st_nlink > 1)
        return writeInPlace(target, bytes, safety);
    if (const std::optional<SaveResult> replaced = replaceThroughTemporary(target, bytes))
        return *replaced;
    return writeInPlace(target, bytes, safety);
}

} // namespace quillet
