/*
 * Works out the names after Browse from values alone, touching no widget.
 */
#include "browsenames.h"

namespace quillet {

BrowseNames afterBrowse(const BrowseNames &before, const std::optional<QString> &answer)
{
    return answer ? BrowseNames{*answer, *answer} : before;
}

} // namespace quillet
