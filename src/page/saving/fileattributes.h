#pragma once

#include <QByteArray>

#include <sys/stat.h>

namespace quillet {

// Gives the file open as toFd the owner, group, mode and extended attributes (access
// control lists included) of the file at fromPath, whose status is from. False when any
// of them cannot be given, as when a user other than root saves another owner's file.
bool copyFileAttributes(const QByteArray &fromPath, const struct stat &from, int toFd);

} // namespace quillet
