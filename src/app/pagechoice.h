#pragma once

#include "page/pageinput.h"

#include <QObject>

class QMenu;
class QWidget;

namespace quillet {

// Which kind of page Generate writes, remembered between runs: the classic page, or the
// HTML5 page with or without a map that scales with the picture.
class PageChoice : public QObject {
    Q_OBJECT
public:
    explicit PageChoice(QObject *parent = nullptr);

    PageKind kind() const { return m_kind; }
    bool scaleWithPicture() const { return m_scale; }

    void set(PageKind kind, bool scaleWithPicture);

    // The "Page" menu: "Classic page", "HTML5 page" and "Scale the map with the picture",
    // following this choice and changing it.
    QMenu *createMenu(QWidget *parent);

signals:
    void changed();

private:
    PageKind m_kind = PageKind::Classic;
    bool m_scale = false;
};

} // namespace quillet
