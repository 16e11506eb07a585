#pragma once

#include "pagemap.h"
#include "readcancel.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillet {

// Reads the page in a file into the map's terms (readPageFile, then pageMap) on a thread of
// its own, so that the thread that starts it goes on. Deleting the load before it has
// finished stops the reading at once (see readcancel.h) and drops what it read, so that
// nothing goes on reading once the window that asked has gone.
class PageLoad : public QObject {
    Q_OBJECT

public:
    // Starts reading; colors and the page's folder are as pageMap takes them.
    PageLoad(const QString &path, const PageColors &colors, QObject *parent = nullptr);
    // Starts read, a reading of a page by readPage (as of the clipboard's areas), which may
    // throw Error.
    explicit PageLoad(const std::function<PageMap()> &read, QObject *parent = nullptr);
    ~PageLoad() override;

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
    std::shared_ptr<ReadCancel> m_cancel = std::make_shared<ReadCancel>();
    QFutureWatcher<Outcome> m_reading;
};

} // namespace quillet
