#pragma once

// What both page writers need: files that must be written or the run stops, and the
// picture the pages show.

#include <QDir>
#include <QRect>
#include <QString>

#include <functional>

namespace quillet::test {

// Stops the writer with what went wrong unless condition holds.
void require(bool condition, const QString &what);

// Writes bytes to path, making its folders first.
void writeFile(const QString &path, const QByteArray &bytes);

// A picture of a green land with a blue sea and a yellow sun, as a PNG file.
void writePicture(const QString &path, const QSize &size, const QRect &sea, const QRect &sun);

// Runs write and turns a stop into a message on stderr and exit code 1.
int runWriter(const char *program, const std::function<void()> &write);

// The main of a writer called with one folder: usage and exit code 2 for any other
// arguments, else write runs on that folder as runWriter runs it.
int runFolderWriter(int argc, char *argv[], const std::function<void(const QDir &)> &write);

} // namespace quillet::test
