#pragma once

#include <QByteArrayView>
#include <QString>

#include <sys/types.h>

// Writes a file whole or not at all. The bytes go to a temporary file beside
// it, the result of every write is checked, and only a complete file takes
// the name (by rename), synced to disk first when it replaces one. A failed
// or abandoned write removes the temporary file: the old file stays as it was.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString &fileName);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    // Each returns false once anything has failed; ErrorString says what.
    bool Open();
    bool Write(QByteArrayView bytes);
    bool Commit();

    QString ErrorString() const;

private:
    bool fail(int error);
    bool openTemporary();
    void discard();

    QString mFileName;
    QString mTarget;
    QString mTemporary;
    int mFd = -1;
    bool mReplaces = false;
    mode_t mMode = 0;
    int mError = 0;
};

// The bytes as the whole file, or GlmError "Unable to write to <path>" with
// the old file unchanged.
void WriteWholeFile(const QString &fileName, QByteArrayView bytes);
