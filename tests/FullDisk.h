#pragma once

// A folder on a file system that runs out of room, for the tests of every
// writer. Two kinds: a small tmpfs, which only root may mount (and a
// container may refuse even root), where writes fail with ENOSPC; and a
// child process whose files cannot grow past a limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored so that the write fails with EFBIG instead of killing it).

#include "platform/Raster.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Noise, so that no picture format packs it much smaller than its pixels and
// every pair of the text outputs opens a colour of its own.
inline Bitmap24 NoisePicture(int side)
{
    Bitmap24 picture = NewBitmap24(side, side);
    QRandomGenerator random(side);
    for (int y = 0; y < side; ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < side * 3; ++x)
            row[x] = uchar(random.bounded(256));
    }
    return picture;
}

enum class FullDiskKind { Tmpfs, FileSizeLimit };

inline const char *FullDiskKindName(FullDiskKind kind)
{
    return kind == FullDiskKind::Tmpfs ? "tmpfs" : "file-size-limit";
}

class FullDisk {
public:
    explicit FullDisk(FullDiskKind kind) : mKind(kind)
    {
        if (kind == FullDiskKind::Tmpfs)
            mMounted = geteuid() == 0
                && ::mount("tmpfs", QFile::encodeName(mDir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=1m,mode=0700")
                    == 0;
    }

    ~FullDisk()
    {
        if (mMounted)
            ::umount2(QFile::encodeName(mDir.path()).constData(), MNT_DETACH);
    }

    // The file-size limit works everywhere; the tmpfs where it can be mounted.
    static std::vector<FullDiskKind> AvailableKinds()
    {
        std::vector<FullDiskKind> kinds {FullDiskKind::FileSizeLimit};
        if (FullDisk(FullDiskKind::Tmpfs).usable())
            kinds.push_back(FullDiskKind::Tmpfs);
        return kinds;
    }

    bool usable() const { return mDir.isValid() && (mKind == FullDiskKind::FileSizeLimit || mMounted); }
    QString path() const { return mDir.path(); }
    QString filePath(const QString &name) const { return mDir.filePath(name); }

    // Runs write where a new file can hold at most room bytes and returns
    // what it returned, carried back from the child process where it ran in
    // one. The files made before stay as they are.
    std::string RunWithRoom(qint64 room, const std::function<std::string()> &write)
    {
        return mKind == FullDiskKind::Tmpfs ? runOnFullTmpfs(room, write) : runInLimitedChild(room, write);
    }

private:
    std::string runOnFullTmpfs(qint64 room, const std::function<std::string()> &write)
    {
        const QString fillerPath = mDir.filePath(QStringLiteral(".filler"));
        struct statvfs fs {};
        if (::statvfs(QFile::encodeName(mDir.path()).constData(), &fs) != 0)
            return "statvfs failed";
        const qint64 block = qint64(fs.f_bsize);
        const qint64 free = qint64(fs.f_bavail) * block;
        const qint64 keep = (room + block - 1) / block * block;
        {
            QFile filler(fillerPath);
            if (!filler.open(QIODevice::WriteOnly))
                return "filler not made";
            const QByteArray chunk(block, 'f');
            for (qint64 left = free - keep; left > 0; left -= block)
                filler.write(chunk.constData(), std::min(left, block));
        }
        std::string result = write();
        QFile::remove(fillerPath);
        return result;
    }

    static std::string runInLimitedChild(qint64 room, const std::function<std::string()> &write)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return "pipe failed";
        const pid_t child = ::fork();
        if (child < 0)
            return "fork failed";
        if (child == 0) {
            ::close(fds[0]);
            ::alarm(60);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit {rlim_t(room), rlim_t(room)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const std::string result = write();
            [[maybe_unused]] const ssize_t sent = ::write(fds[1], result.data(), result.size());
            ::_exit(0);
        }
        ::close(fds[1]);
        std::string result;
        char buffer[4096];
        for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            result.append(buffer, size_t(got));
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "child process failed";
        return result;
    }

    FullDiskKind mKind;
    QTemporaryDir mDir;
    bool mMounted = false;
};
