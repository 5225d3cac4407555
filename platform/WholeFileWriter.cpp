/*
 * Creates or replaces a file through a randomly named temporary one. The calls run Open, then
 * Write as often as needed, then Commit; WriteWholeFile does this and turns a failure into a
 * GlmError. Errors go through fail, which keeps the first error number and discards the temporary
 * file, so a later Write or Commit finds mFd at -1 and reports that same error. mTemporary holds a
 * name only while there is a file to remove.
 */
#include "platform/WholeFileWriter.h"

#include "platform/GlmError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray nativeName(const QString &path)
{
    return QFile::encodeName(path);
}

// A symbolic link keeps pointing where it did: the file it names is replaced.
QString replacedFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.isSymLink() ? info.symLinkTarget() : fileName;
}

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    // sizeof counts the terminating zero and bounded excludes its limit, so the index runs from 0
    // to 61, the last digit.
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}
} // namespace

WholeFileWriter::WholeFileWriter(const QString &fileName) : mFileName(fileName) {}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

bool WholeFileWriter::Open()
{
    mTarget = replacedFile(mFileName);
    struct stat old {};
    if (::stat(nativeName(mTarget).constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return fail(EISDIR);
        // A rename needs write permission for the folder, not for the file, so without this test a
        // read-only file would be replaced.
        if (::access(nativeName(mTarget).constData(), W_OK) != 0)
            return fail(errno);
        mReplaces = true;
        // Only the permission bits are kept, without the file type, as fchmod expects.
        mMode = old.st_mode & 07777;
    }
    return openTemporary();
}

bool WholeFileWriter::openTemporary()
{
    // O_EXCL makes open fail with EEXIST when the name is taken. Only that error is worth a new
    // suffix; another one ends the loop at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = mTarget + u'.' + randomSuffix();
        mFd = ::open(nativeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (mFd >= 0) {
            mTemporary = name;
            // The replacement keeps the old file's permissions.
            if (mReplaces)
                (void)::fchmod(mFd, mMode);
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

bool WholeFileWriter::Write(QByteArrayView bytes)
{
    if (mFd < 0)
        return fail(mError ? mError : EBADF);
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    // write may take only part of the bytes, so the loop goes on with the rest. An interrupted
    // call is repeated; a result of 0 counts as a full disk, since repeating it might never end.
    while (left > 0) {
        const ssize_t written = ::write(mFd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    return true;
}

bool WholeFileWriter::Commit()
{
    if (mFd < 0)
        return fail(mError ? mError : EBADF);
    // The old file goes only once the new one is on the disk.
    if (mReplaces && ::fdatasync(mFd) != 0)
        return fail(errno);
    // mFd is cleared before close: if close fails, discard would otherwise close the same number
    // again, which might belong to another file by then.
    const int fd = mFd;
    mFd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(nativeName(mTemporary).constData(), nativeName(mTarget).constData()) != 0)
        return fail(errno);
    // The temporary name no longer exists after the rename; clearing it leaves the destructor
    // nothing to unlink.
    mTemporary.clear();
    return true;
}

QString WholeFileWriter::ErrorString() const
{
    return QString::fromLocal8Bit(std::strerror(mError));
}

bool WholeFileWriter::fail(int error)
{
    // The error number comes by value, so close and unlink in discard cannot change it through
    // errno.
    if (!mError)
        mError = error;
    discard();
    return false;
}

void WholeFileWriter::discard()
{
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
    if (!mTemporary.isEmpty())
        ::unlink(nativeName(mTemporary).constData());
    mTemporary.clear();
}

void WriteWholeFile(const QString &fileName, QByteArrayView bytes)
{
    WholeFileWriter file(fileName);
    if (!file.Open() || !file.Write(bytes) || !file.Commit())
        throw GlmError(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(fileName)));
}
