#include "convert/ChunkedOutput.h"

#include <algorithm>
#include <cstring>

ChunkedOutput::ChunkedOutput(Flush flush, qsizetype chunkSize)
    : mFlush(std::move(flush)), mChunkSize(chunkSize), mBuffer(std::size_t(chunkSize))
{
}

char *ChunkedOutput::Room(qsizetype size)
{
    if (mUsed + size > qsizetype(mBuffer.size())) {
        handOn();
        if (size > qsizetype(mBuffer.size()))
            mBuffer.resize(std::size_t(size));
    }
    return mBuffer.data() + mUsed;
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
}

void ChunkedOutput::handOn()
{
    if (mUsed > 0)
        mFlush(mBuffer.data(), mUsed);
    mUsed = 0;
}
