#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quillet {

// The longest text of a file that a message repeats, in characters, its ellipsis included.
inline constexpr qsizetype kMessageTextLength = 80;

// A text taken from a file, as a message shows it: each control character a blank, and a
// text longer than kMessageTextLength cut to that length, its last character an ellipsis.
// A cut never splits a character.
QString messageText(QStringView text);

// The same for a path, cut at its front so that the file's own name stays in sight.
QString messagePath(QStringView path);

// A list of names taken from a file: the first five, each as messageText shows it,
// separated by ", ", then " and N more" for the rest.
QString messageList(const QStringList &names);

} // namespace quillet
