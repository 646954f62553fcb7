#include "host/runtime/archive/SafeWrite.h"

#include "host/runtime/archive/WriteFailure.h"
#include "host/runtime/log/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

mode_t UnixMode(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& [permission, bit] : bits)
        if (permissions & permission)
            mode |= bit;
    return mode;
}

// The new file of a target: ".<name>.<random>.new" beside it.
QString NewFilePrefix(const QFileInfo& target) { return u'.' + target.fileName() + u'.'; }

// The file being made beside the target; it is removed whatever happens
// unless it has been renamed over the target. Its writer holds a lock on it
// (flock, which the system lets go when the process ends however it ends, and
// which takes no room on a full disk): a file no one holds is a kill's
// leftover (RemoveAbandonedNewFiles).
class TNewFile {
public:
    explicit TNewFile(const QString& target)
    {
        const QFileInfo info(target);
        for (int attempt = 0; attempt < 100 && FFd < 0; ++attempt) {
            FPath = info.absolutePath() + u'/' + NewFilePrefix(info)
                    + QString::number(QRandomGenerator::global()->generate(), 36) + u".new"_s;
            FFd = ::open(QFile::encodeName(FPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (FFd < 0 && errno != EEXIST)
                break;
        }
        FError = FFd < 0 ? errno : 0;
        if (FFd >= 0)
            ::flock(FFd, LOCK_EX | LOCK_NB);
    }
    ~TNewFile()
    {
        if (FFd >= 0)
            ::close(FFd);
        if (!FKept && !FPath.isEmpty())
            ::unlink(QFile::encodeName(FPath).constData());
    }
    TNewFile(const TNewFile&) = delete;
    TNewFile& operator=(const TNewFile&) = delete;

    int Fd() const { return FFd; }
    int OpenError() const { return FError; }
    const QString& Path() const { return FPath; }
    // errno of the close; the descriptor is gone either way.
    int Close()
    {
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }
    void Keep() { FKept = true; }

private:
    QString FPath;
    int FFd = -1;
    int FError = 0;
    bool FKept = false;
};

int WriteAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

// 0 when the file holds exactly `bytes`; EIO when it holds anything else.
int ReadBackMatches(int fd, QByteArrayView bytes)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return errno;
    if (st.st_size != bytes.size())
        return EIO;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qsizetype wanted = std::min<qsizetype>(buffer.size(), bytes.size() - done);
        const ssize_t n = ::pread(fd, buffer.data(), size_t(wanted), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        if (QByteArrayView(buffer.constData(), n) != bytes.sliced(done, n))
            return EIO;
        done += n;
    }
    return 0;
}

// A reader that keeps what it parsed by size and time (QSettings does)
// would take a new file of the same size written within the same clock tick
// for the old one.
void MakeTimeDiffer(int fd, const struct stat& old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return;
    const auto nanos = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    if (nanos(now.st_mtim) / 1000000 > nanos(old.st_mtim) / 1000000)
        return;
    const qint64 later = (nanos(old.st_mtim) / 1000000 + 1) * 1000000;
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(later / 1000000000), long(later % 1000000000)}};
    ::futimens(fd, times);
}

// What the link says, as written in it: Qt's own answer has ".." already
// taken away by text.
QString RawLinkTarget(const QString& link)
{
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), buffer.data(), size_t(buffer.size()));
    if (n <= 0 || n >= buffer.size())
        return {};
    return QFile::decodeName(buffer.left(n));
}

// The folder a path's last name lies in, every link on the way followed;
// the path's own folder as written when that folder is not there.
QString RealFolderOf(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(u'/');
    const QString folder = cut <= 0 ? u"/"_s : path.left(cut);
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(folder) : real;
}

// The path the system opens for `path`: its folder as the system finds it
// (links followed, ".." taken after them), its last name as it is, since
// that may be a link to follow next or a file not there.
QString WhereTheSystemFinds(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (name.isEmpty() || name == u"."_s || name == u".."_s) {
        const QString real = QFileInfo(path).canonicalFilePath();
        return real.isEmpty() ? QDir::cleanPath(path) : real;
    }
    const QString folder = RealFolderOf(path);
    return folder == u"/"_s ? u'/' + name : folder + u'/' + name;
}

}  // namespace

QString LinkEnd(const QString& path)
{
    QString end = QFileInfo(path).absoluteFilePath();
    // More links in a row than any system allows: they go round in a circle.
    for (int hop = 0; hop < 40; ++hop) {
        if (!QFileInfo(end).isSymLink())
            return end;
        const QString target = RawLinkTarget(end);
        if (target.isEmpty())
            return {};
        // A relative target starts from the folder the link really lies
        // in: when that folder is reached through a link of its own, ".."
        // leaves the folder it leads to, not the one its path names.
        end = WhereTheSystemFinds(QDir::isAbsolutePath(target) ? target : RealFolderOf(end) + u'/' + target);
    }
    return {};
}

QString LinkToNoFile(const QString& target)
{
    return u"is a symbolic link to %1, where there is no file"_s.arg(QDir::toNativeSeparators(target));
}

void WriteFileWhole(const QString& path, QByteArrayView bytes, const QString& what,
                    std::optional<QFileDevice::Permissions> mode)
{
    const QString named = QFileInfo(path).absoluteFilePath();
    // A file kept through a link (on another drive, shared) is replaced
    // where it lies: a rename over the link would part the two, the link's
    // own file keeping the old content.
    const QString target = LinkEnd(named);
    struct stat old {};
    const bool hadOld = !target.isEmpty() && ::stat(QFile::encodeName(target).constData(), &old) == 0
                        && S_ISREG(old.st_mode);
    const auto refuse = [&](const QString& why, int osError) {
        const QString outcome = hadOld ? u"The file was left as it was."_s : u"Nothing was written."_s;
        LogData(u"Not written: %1 (%2)"_s.arg(named, why));
        throw EFileNotWritten(
            u"%1 %2 could not be written, as %3. %4"_s.arg(what, QDir::toNativeSeparators(named), why, outcome), why,
            osError);
    };
    const auto fail = [&](int osError) {
        refuse(osError == EIO ? u"what reached the disk differs from what was written"_s
                              : WhyNotWritten(target, osError),
               osError);
    };
    if (target.isEmpty())
        refuse(u"it "_s + LinkCircle, ELOOP);
    // Written there, the content would lie in a file nobody reads where
    // the link was meant to lead.
    if (target != named && !QFileInfo::exists(target))
        refuse(u"it "_s + LinkToNoFile(target), ENOENT);

    TNewFile file(target);
    if (file.Fd() < 0)
        fail(file.OpenError());
    mode_t wanted;
    if (mode) {
        wanted = UnixMode(*mode);
    } else if (hadOld) {
        wanted = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        wanted = 0666 & ~mask;
    }
    if (::fchmod(file.Fd(), wanted) != 0)
        fail(errno);
    if (const int error = WriteAll(file.Fd(), bytes))
        fail(error);
    if (::fsync(file.Fd()) != 0)
        fail(errno);
    if (const int error = ReadBackMatches(file.Fd(), bytes))
        fail(error);
    if (hadOld)
        MakeTimeDiffer(file.Fd(), old);
    if (const int error = file.Close())
        fail(error);
    if (::rename(QFile::encodeName(file.Path()).constData(), QFile::encodeName(target).constData()) != 0)
        fail(errno);
    file.Keep();
    // The rename itself reaches the disk only with its folder.
    const int folder =
        ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void RemoveAbandonedNewFiles(const QString& path)
{
    const QString target = LinkEnd(QFileInfo(path).absoluteFilePath());
    if (target.isEmpty())
        return;
    const QFileInfo info(target);
    for (const QFileInfo& left :
         info.absoluteDir().entryInfoList({NewFilePrefix(info) + u"*.new"_s}, QDir::Files | QDir::Hidden)) {
        if (left.isSymLink())
            continue;
        const QByteArray name = QFile::encodeName(left.absoluteFilePath());
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Held: a live program is writing it.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (::unlink(name.constData()) == 0)
                LogData(u"Removed %1, left by a program that ended"_s.arg(QDir::toNativeSeparators(left.absoluteFilePath())));
        }
        ::close(fd);
    }
}
