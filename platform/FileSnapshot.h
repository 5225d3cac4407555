#pragma once

#include <QByteArray>
#include <QString>

#include <ctime>
#include <sys/types.h>

// The bytes of a file as last read, and whether the file still holds them,
// told by its inode, size and times without opening it. A file changed in
// the same clock tick as it was read cannot be told apart by its times, so
// such a reading is read again the next time it is asked for.
class FileSnapshot {
public:
    enum class State { Unknown, Missing, Unreadable, Read };

    // Reads the file unless what is held is still what it holds; true when
    // it was read.
    bool Refresh(const QString &path);
    void Forget() { mState = State::Unknown; }

    State state() const { return mState; }
    const QByteArray &bytes() const { return mBytes; }

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified {};
        timespec changed {};
        bool operator==(const Stamp &other) const;
    };

    bool current(const QString &path) const;
    void read(const QString &path);

    State mState = State::Unknown;
    QByteArray mBytes;
    Stamp mStamp;
    bool mTrusted = false;
};
