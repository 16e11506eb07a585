#pragma once

#include "pagemap.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <optional>

namespace quillet {

// Reads the page in a file into the map's terms (readPageFile, then pageMap) on a thread of
// its own, so that the thread that starts it goes on. Deleting the load before it has
// finished drops what it reads.
class PageLoad : public QObject {
    Q_OBJECT

public:
    // Starts reading; colors and the page's folder are as pageMap takes them.
    PageLoad(const QString &path, const PageColors &colors, QObject *parent = nullptr);

    const QString &path() const { return m_path; }

    // Once finished: the page read, or throws the Error that reading it raised.
    PageMap result() const;

signals:
    // On the thread that started the load.
    void finished();

private:
    struct Outcome {
        std::optional<PageMap> page;
        QString failure;
    };

    QString m_path;
    QFutureWatcher<Outcome> m_reading;
};

} // namespace quillet
