/*
 * Reads and writes whole files for tests, and sets up two conditions under which file access can
 * fail: work run as an unprivileged user, and a cap on file size. unprivilegedAccount picks an
 * account for runAs, which calls work directly or forks and brings its text back through a pipe.
 * FileSizeLimit changes process-wide state, so nested instances must end in reverse order.
 */
#include "testfiles.h"

#include <QFile>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet::test {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed check returns from this function only; the caller runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::optional<Account> unprivilegedAccount()
{
    if (geteuid() != 0)
        return Account{geteuid(), getegid()};
    if (const passwd *nobody = getpwnam("nobody"))
        return Account{nobody->pw_uid, nobody->pw_gid};
    return std::nullopt;
}

QString runAs(const Account &account, const std::function<QString()> &work)
{
    if (geteuid() == account.uid)
        return work();

    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("<no pipe to a child process>");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // Groups first: once the user is dropped, they can no longer be changed.
        const bool dropped = setgroups(0, nullptr) == 0 && setgid(account.gid) == 0
                             && setuid(account.uid) == 0;
        const QByteArray answer =
            dropped ? work().toUtf8() : QByteArrayLiteral("<the child could not drop root>");
        // write may take only part of the answer, so done marks where the next call resumes.
        for (qsizetype done = 0; done < answer.size();) {
            const ssize_t put = write(channel[1], answer.constData() + done, answer.size() - done);
            if (put <= 0)
                break;
            done += put;
        }
        // No destructors: the parent's temporary directories are not the child's to remove.
        _exit(0);
    }
    // While the parent held this end open, read would never report end of file.
    close(channel[1]);
    if (child < 0) {
        close(channel[0]);
        return QStringLiteral("<no child process>");
    }
    QByteArray answer;
    char chunk[4096];
    // Drained before waitpid, since a child blocked on a full pipe would never exit.
    for (ssize_t got; (got = read(channel[0], chunk, sizeof chunk)) > 0;)
        answer.append(chunk, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<the child process ended abnormally>");
    return QString::fromUtf8(answer);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    // Only the soft limit changes; the kept hard limit lets the destructor raise it again without
    // privileges.
    limit.rlim_cur = bytes;
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

} // namespace quillet::test
