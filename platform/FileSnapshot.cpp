/*
 * Keeps a file's bytes and re-reads them when its status no longer matches the stamp taken at the
 * last reading. Refresh asks current first and calls read when the answer is no; read sets the
 * state, the stamp and mTrusted that the next current call judges by.
 */
#include "platform/FileSnapshot.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool before(const timespec &a, const timespec &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool same(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
} // namespace

bool FileSnapshot::Stamp::operator==(const Stamp &other) const
{
    return device == other.device && inode == other.inode && size == other.size && same(modified, other.modified)
        && same(changed, other.changed);
}

// True tells that a reading was attempted, even if it ended as Missing or Unreadable.
bool FileSnapshot::Refresh(const QString &path)
{
    if (current(path))
        return false;
    read(path);
    return true;
}

bool FileSnapshot::current(const QString &path) const
{
    struct stat info {};
    const bool found = ::stat(QFile::encodeName(path).constData(), &info) == 0;
    switch (mState) {
    case State::Missing: return !found && (errno == ENOENT || errno == ENOTDIR);
    case State::Read:
        return found && mTrusted
            && mStamp == Stamp {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    // Unknown and Unreadable never count as current, so the next Refresh tries the file again.
    default: return false;
    }
}

void FileSnapshot::read(const QString &path)
{
    // File times come from the kernel's coarse clock: one taken before the
    // reading tells whether a later change could share the file's times.
    timespec readAt {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &readAt);
    mBytes.clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        mState = (errno == ENOENT || errno == ENOTDIR) ? State::Missing : State::Unreadable;
        return;
    }
    struct stat info {};
    // Taken from the open descriptor, so the stamp belongs to the file being read even if the path
    // is replaced meanwhile. It comes before the bytes, so a write during the reading shows up
    // later as a different stamp.
    mState = ::fstat(fd, &info) == 0 ? State::Read : State::Unreadable;
    mStamp = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    // Both times must be strictly earlier than the reading: a file changed in the same tick as
    // readAt is not trusted and is read again.
    mTrusted = before(info.st_mtim, readAt) && before(info.st_ctim, readAt);
    char buffer[65536];
    while (mState == State::Read) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            mState = State::Unreadable;
        if (got <= 0)
            break;
        mBytes.append(buffer, got);
    }
    ::close(fd);
}
