#pragma once

#include "page/pageinput.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillet {

// A map with everything its page is written with: what Generate gives a page writer, and
// what reading a file gives back.
struct FormatMap {
    PageInput input;
    PageAnswers answers;
};

// One way of keeping a map in a file: a page kind or a map file. Each format is one class,
// listed once in the registry (see formatregistry.h), which the menus, the clipboard and
// the command line read.
class MapFormat {
public:
    virtual ~MapFormat() = default;

    // The name the command line knows it by, such as "classic" or "json".
    virtual QString id() const = 0;
    // What menus call it, such as "Classic page"; translated.
    virtual QString name() const = 0;
    // The suffix its files usually have, without the dot.
    virtual QString suffix() const = 0;
    // The kind of page it is, when it is one that Generate writes.
    virtual std::optional<PageKind> pageKind() const { return std::nullopt; }

    virtual bool canRead() const = 0;
    virtual bool canWrite() const = 0;

    // Whether bytes are of this format, as far as their first characters tell.
    virtual bool recognises(const QByteArray &bytes) const = 0;
    // The map in a file's bytes; fileName names the file in messages and its folder
    // resolves relative names. Throws Error when the bytes hold no map of this format.
    virtual FormatMap read(const QByteArray &bytes, const QString &fileName) const = 0;
    // The file's bytes for the map.
    virtual QByteArray write(const PageInput &input, const PageAnswers &answers) const = 0;
};

} // namespace quillet
