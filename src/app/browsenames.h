#pragma once

#include <QString>

#include <optional>

namespace quillet {

// The Browse dialog `Saveas`: its title and filter, and the name it opens with until the
// user confirms one.
inline const QString kBrowseTitle = QStringLiteral("Choose Filename");
inline const QString kBrowseFilter = QStringLiteral("*.*");
inline const QString kBrowseFirstName = QStringLiteral("*.*");

// What Browse works on: the text of `filename1` and the name the dialog opens with.
struct BrowseNames {
    QString outputName;
    QString dialogName;

    bool operator==(const BrowseNames &) const = default;
};

// The names after the dialog's answer: a confirmed path becomes both the output name and
// the name the dialog opens with next time; a cancel (no answer) keeps both.
BrowseNames afterBrowse(const BrowseNames &before, const std::optional<QString> &answer);

} // namespace quillet
