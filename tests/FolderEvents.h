#pragma once

// What the kernel reports of the files in one folder (inotify): a count of
// the opens and renames a piece of code makes that does not rely on it.

#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

class FolderEvents {
public:
    explicit FolderEvents(const QString &folder) : mFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (mFd >= 0)
            // Closes come between the opens: the kernel folds an event into
            // an identical one still unread before it.
            ::inotify_add_watch(mFd, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE | IN_MOVED_TO);
    }
    ~FolderEvents()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    FolderEvents(const FolderEvents &) = delete;
    FolderEvents &operator=(const FolderEvents &) = delete;

    bool usable() const { return mFd >= 0; }

    struct Counts {
        int opens = 0;          // of the file itself
        int temporaryOpens = 0; // of files named after it and a dot
        int replacements = 0;   // renames onto it
    };

    // The events about the file name since the last call.
    Counts Take(const QString &name)
    {
        Counts counts;
        const QByteArray target = QFile::encodeName(name);
        alignas(inotify_event) char buffer[65536];
        for (ssize_t got; (got = ::read(mFd, buffer, sizeof buffer)) > 0;) {
            for (char *at = buffer; at < buffer + got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                const QByteArray file = event->len ? QByteArray(event->name) : QByteArray();
                if ((event->mask & IN_OPEN) && file == target)
                    ++counts.opens;
                if ((event->mask & IN_OPEN) && file.startsWith(target + '.'))
                    ++counts.temporaryOpens;
                if ((event->mask & IN_MOVED_TO) && file == target)
                    ++counts.replacements;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return counts;
    }

private:
    int mFd;
};
