#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include "convert/ByteBuffer.h"

#include <vector>

// Bytes made into a buffer and handed on in chunks of about a megabyte, so
// a large output never stands whole in memory. A writer asks for room, puts
// its bytes there and says where they end.
class ChunkedOutput {
public:
    using Flush = std::function<void(const char *data, qsizetype size)>;

    explicit ChunkedOutput(Flush flush, qsizetype chunkSize = qsizetype(1) << 20);
    // Keeps every byte in store, after what it holds, growing it as needed:
    // one part of a larger output, its room kept from part to part.
    explicit ChunkedOutput(ByteBuffer &store);

    // Room for at least size bytes at the end of what is written.
    char *Room(qsizetype size);
    // The bytes up to end (within the last room) are written.
    void Advance(const char *end) { mUsed = end - mBuffer.data(); }
    void Append(const char *data, qsizetype size);
    void Append(const QByteArray &bytes) { Append(bytes.constData(), bytes.size()); }
    // Hands on what is written, then data as it stands, without a copy.
    void Pass(const char *data, qsizetype size);
    // What is written and not yet handed on.
    qsizetype Used() const { return mUsed; }
    // Hands on what is left.
    void Finish();

private:
    void handOn();

    Flush mFlush;
    ByteBuffer mOwnBuffer;
    ByteBuffer &mBuffer;
    qsizetype mUsed = 0;
};

// Collects all the output in one byte array.
class ChunkedBytes {
public:
    ChunkedBytes() : mOutput([this](const char *data, qsizetype size) { mBytes.append(data, size); }) {}
    ChunkedOutput &Output() { return mOutput; }
    QByteArray Take()
    {
        mOutput.Finish();
        return std::move(mBytes);
    }

private:
    QByteArray mBytes;
    ChunkedOutput mOutput;
};
