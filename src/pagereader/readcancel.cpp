/*
 * Keeps one pointer per thread to the cancel being watched; WatchedRead restores the previous one
 * when it ends, so watches can nest.
 */
#include "readcancel.h"

namespace quillet {

namespace {

thread_local const ReadCancel *watched = nullptr;

} // namespace

WatchedRead::WatchedRead(const ReadCancel &cancel) : m_outer(watched)
{
    watched = &cancel;
}

WatchedRead::~WatchedRead()
{
    watched = m_outer;
}

bool readCancelRequested()
{
    return watched && watched->requested();
}

void checkReadCancel()
{
    if (readCancelRequested())
        throw ReadCancelled();
}

} // namespace quillet
