#include "replacesave.h"

#include "fileattributes.h"
#include "filehandle.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace quillet {

namespace {

constexpr int kNameAttempts = 100;

QByteArray temporaryName(const QByteArray &path)
{
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = path + '.';
    for (int i = 0; i < 6; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

// A new name beside path, created for this save alone. The mode is the final one for a
// new page; a replacement starts private until it has the old file's owner and mode, so
// a page others may not read is never open to them on the way.
FileHandle createTemporary(const QByteArray &path, mode_t mode, QByteArray *name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        *name = temporaryName(path);
        FileHandle file(::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (file.isOpen() || errno != EEXIST)
            return file;
    }
    return FileHandle();
}

// Removes the temporary file on every way out but the rename that makes it the page.
class TemporaryName {
public:
    explicit TemporaryName(QByteArray name) : m_name(std::move(name)) {}
    ~TemporaryName()
    {
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }
    TemporaryName(const TemporaryName &) = delete;
    TemporaryName &operator=(const TemporaryName &) = delete;

    bool renameTo(const QByteArray &path)
    {
        if (std::rename(m_name.constData(), path.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    QByteArray m_name;
};

} // namespace

std::optional<SaveResult> replaceThroughTemporary(const SaveTarget &target,
                                                  const QByteArray &bytes)
{
    const bool replacing = target.kind == SaveTarget::Kind::RegularFile;
    QByteArray name;
    const FileHandle file = createTemporary(target.path, replacing ? 0600 : 0666, &name);
    if (!file.isOpen())
        return std::nullopt;
    TemporaryName temporary(name);

    // Carried over first, so a file whose owner or attributes cannot be kept has cost no
    // write in vain.
    if (replacing && !copyFileAttributes(target.path, target.status, file.fd()))
        return std::nullopt;
    if (!file.writeAll(bytes) || !file.sync())
        return SaveResult::WriteFailed;
    // The name itself can be what the system refuses, and that shows only now.
    if (!temporary.renameTo(target.path))
        return SaveResult::CannotCreate;
    return SaveResult::Saved;
}

} // namespace quillet
