#pragma once

#include <QIcon>

class QWidget;

namespace quillet {

// The directory list's open and closed folders, as the widget's style draws them.
struct FolderIcons {
    QIcon open;
    QIcon closed;
};

FolderIcons folderIcons(const QWidget &widget);

} // namespace quillet
