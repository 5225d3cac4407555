/*
 * Streams the output of a callback into a WholeFileWriter and turns a failed open, write or commit
 * into a GlmError.
 */
#include "convert/OutputFile.h"

#include "platform/GlmError.h"

#include "platform/WholeFileWriter.h"

#include <QDir>

namespace {
QString unableToWrite(const QString &fileName)
{
    return QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(fileName));
}

// Every chunk of every output file goes through here.
bool writeChunk(WholeFileWriter &file, const char *data, qsizetype size)
{
    return file.Write(QByteArrayView(data, size));
}
} // namespace

void WriteOutputFile(const QString &fileName, const std::function<void(ChunkedOutput &)> &write,
                     const OpenFailureFn &openFailure)
{
    WholeFileWriter file(fileName);
    if (!file.Open())
        throw GlmError(openFailure ? openFailure(file.ErrorString()) : unableToWrite(fileName));
    bool written = true;
    ChunkedOutput output([&](const char *data, qsizetype size) {
        // After the first failed chunk the rest are dropped; write() still runs to its end, and
        // the error is thrown afterwards.
        if (written && !writeChunk(file, data, size))
            written = false;
    });
    write(output);
    // Finish comes before the test of written, so a chunk that fails in it still prevents the
    // commit.
    output.Finish();
    if (!written || !file.Commit())
        throw GlmError(unableToWrite(fileName));
}
