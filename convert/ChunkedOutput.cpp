/*
 * Collects bytes in a buffer that is either emptied through the flush function when the next
 * request does not fit, or, when the caller gave the store, grown to keep them all.
 */
#include "convert/ChunkedOutput.h"

#include <algorithm>
#include <cstring>

ChunkedOutput::ChunkedOutput(Flush flush, qsizetype chunkSize)
    : mFlush(std::move(flush)), mOwnBuffer(std::size_t(chunkSize)), mBuffer(mOwnBuffer)
{
}

ChunkedOutput::ChunkedOutput(ByteBuffer &store) : mBuffer(store), mUsed(qsizetype(store.size()))
{
    // The whole capacity becomes usable at once; mUsed, not the vector's size, marks the end of
    // the written bytes until Finish() trims the store.
    mBuffer.resize(mBuffer.capacity());
}

char *ChunkedOutput::Room(qsizetype size)
{
    if (mUsed + size > qsizetype(mBuffer.size())) {
        handOn();
        if (mUsed + size > qsizetype(mBuffer.size()))
            mBuffer.resize(std::max(std::size_t(mUsed + size), 2 * mBuffer.size()));
    }
    return mBuffer.data() + mUsed;
}

void ChunkedOutput::Pass(const char *data, qsizetype size)
{
    handOn();
    if (mFlush)
        mFlush(data, size);
    else
        Append(data, size);
}

void ChunkedOutput::Append(const char *data, qsizetype size)
{
    char *out = Room(size);
    std::memcpy(out, data, std::size_t(size));
    mUsed += size;
}

void ChunkedOutput::Finish()
{
    handOn();
    if (!mFlush)
        mBuffer.resize(std::size_t(mUsed));
}

// Without a flush the bytes stay where they are.
void ChunkedOutput::handOn()
{
    if (!mFlush)
        return;
    if (mUsed > 0)
        mFlush(mBuffer.data(), mUsed);
    mUsed = 0;
}
