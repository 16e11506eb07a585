/*
 * Runs saves that fail, die or stop part way, and gives each test its own directories. The
 * interrupted saves run in a forked child under a file-size limit, and the parent learns from
 * waitpid how the child ended.
 */
#include "savefixture.h"

#include "platform/error.h"
#include "saving/savepage.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet::test {

QStringList bigPage()
{
    // 44 characters a line, so 88,000 bytes before line ends.
    return QStringList(2000, QStringLiteral("<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\">"));
}

QString saveError(const QStringList &lines, const QString &fileName)
{
    try {
        savePage(lines, fileName);
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

QStringList entriesOf(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System
                                     | QDir::Hidden);
}

bool killedWhileSaving(const QStringList &lines, const QString &fileName, qint64 limit)
{
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit size{rlim_t(limit), rlim_t(limit)};
        // An ignored signal stays ignored across fork; the write would then fail with EFBIG and
        // the child would exit normally.
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &size);
        saveError(lines, fileName);
        // No destructors: the parent's temporary directories are not the child's to remove.
        _exit(0);
    }
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A save that fits the limit exits with 0 and gives false, as does a failed fork.
    return child > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

namespace {

void stopHere(int)
{
    // Stops the child inside the handler, so the save goes no further.
    raise(SIGSTOP);
}

} // namespace

HeldSave::HeldSave(const QStringList &lines, const QString &fileName, qint64 limit)
{
    m_child = fork();
    if (m_child == 0) {
        const rlimit size{rlim_t(limit), rlim_t(limit)};
        std::signal(SIGXFSZ, stopHere);
        setrlimit(RLIMIT_FSIZE, &size);
        saveError(lines, fileName);
        _exit(0); // no destructors: the parent's temporary directories are not the child's
    }
    int status = 0;
    // Without WUNTRACED this would wait for an end that a stopped child never reaches.
    while (m_child > 0 && waitpid(m_child, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
    m_held = m_child > 0 && WIFSTOPPED(status);
    // Already reaped, so its number must not be signalled later.
    if (m_child > 0 && !m_held)
        m_child = -1; // it ended of itself
}

HeldSave::~HeldSave()
{
    kill();
}

void HeldSave::kill()
{
    if (m_child <= 0)
        return;
    ::kill(m_child, SIGKILL);
    int status = 0;
    // Reaping the child ensures it is gone on return.
    while (waitpid(m_child, &status, 0) < 0 && errno == EINTR) {
    }
    m_child = -1;
}

SaveFixture::SaveFixture() : m_oldCache(qgetenv("XDG_CACHE_HOME"))
{
    QVERIFY(dir.isValid());
    QVERIFY(cache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
}

SaveFixture::~SaveFixture()
{
    // An empty old value is restored as unset.
    if (m_oldCache.isEmpty())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", m_oldCache);
}

QStringList SaveFixture::cacheEntries() const
{
    return entriesOf(cache.filePath(QStringLiteral("quillet/interrupted-saves")));
}

QString SaveFixture::save(const QStringList &lines) const
{
    if (!saver)
        return saveError(lines, path);
    // The saver may be another user, who could not write to a folder owned by this one.
    chown(QFile::encodeName(cache.path()), saver->uid, saver->gid);
    const QString error = runAs(*saver, [&] { return saveError(lines, path); });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return error;
}

} // namespace quillet::test
