#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/types.h>

namespace quillet::test {

// The whole content of a file; empty when it cannot be read.
QByteArray readAll(const QString &path);

// Creates or replaces a file with these bytes; fails the running test when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

// A user without privileges, for the cases where root would get past what stops others.
struct Account {
    uid_t uid;
    gid_t gid;
};

// This process's own user when it is not root; as root the user "nobody", or none when
// the system has no such user.
std::optional<Account> unprivilegedAccount();

// Runs work as account and returns what it returns: here when this process already is
// that user, else in a child process that becomes it first, so root's privileges stay
// with the parent. Work must not use the test macros; a child that cannot become the
// user, or ends without an answer, returns a text that says so.
QString runAs(const Account &account, const std::function<QString()> &work);

// Caps the size of files this process (and a child it starts) writes, with SIGXFSZ
// ignored so that a write past the cap fails with EFBIG instead of ending the process.
// Restored on destruction.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

} // namespace quillet::test
