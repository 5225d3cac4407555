/*
 * Replaces the block-array hooks of libjpeg's memory manager so that coefficient rows lie in
 * separately mapped chunks. A request only records sizes, realizing checks their total against the
 * byte limit and maps the chunks, and an access returns a pointer into a table of rows. The handle
 * given to libjpeg is really a pointer to the store's own record, and the store itself is found
 * through client_data. Once output has started, each read-only access also unmaps the chunks lying
 * wholly above its first row.
 */
#include "platform/JpegCoefficientStore.h"

#include <jerror.h>

#include <algorithm>

#include <sys/mman.h>

namespace {
// Each chunk is mapped on its own, so giving it back returns its memory to
// the system at once.
constexpr size_t kChunkBytes = size_t(1) << 20;

struct Chunk {
    void *memory = nullptr;
    size_t bytes = 0;
};

void Unmap(Chunk &chunk)
{
    if (chunk.memory)
        munmap(chunk.memory, chunk.bytes);
    // Clearing the record makes a second call do nothing, so the destructor can pass over chunks
    // already given back.
    chunk = Chunk {};
}
} // namespace

struct JpegCoefficientStore::Array {
    JDIMENSION blocksPerRow = 0;
    JDIMENSION rows = 0;
    JDIMENSION rowsPerChunk = 1;
    JDIMENSION firstKept = 0; // rows above it are given back
    std::vector<JBLOCKROW> rowPointers;
    std::vector<Chunk> chunks;

    ~Array()
    {
        for (Chunk &chunk : chunks)
            Unmap(chunk);
    }

    // Unmaps only chunks that end above the given row. With 16 rows a chunk and row 40, chunks 0
    // and 1 go and firstKept becomes 32; rows 32 to 39 share a chunk with row 40 and stay.
    void giveBackAbove(JDIMENSION row)
    {
        while (firstKept + rowsPerChunk <= row) {
            Unmap(chunks[firstKept / rowsPerChunk]);
            firstKept += rowsPerChunk;
        }
    }
};

JpegCoefficientStore::JpegCoefficientStore(size_t maxBytes) : mMaxBytes(maxBytes) {}

JpegCoefficientStore::~JpegCoefficientStore() = default;

void JpegCoefficientStore::install(j_decompress_ptr cinfo)
{
    jpeg_memory_mgr *mem = cinfo->mem;
    // Saved before the hook is replaced, because Realize still calls it for the arrays left to
    // libjpeg.
    mRealizeOthers = mem->realize_virt_arrays;
    mem->request_virt_barray = Request;
    mem->realize_virt_arrays = Realize;
    mem->access_virt_barray = Access;
}

JpegCoefficientStore &JpegCoefficientStore::Of(j_common_ptr cinfo)
{
    return *static_cast<JpegCoefficientStore *>(cinfo->client_data);
}

jvirt_barray_ptr JpegCoefficientStore::Request(j_common_ptr cinfo, int pool, boolean, JDIMENSION blocksPerRow,
                                               JDIMENSION rows, JDIMENSION)
{
    if (pool != JPOOL_IMAGE)
        ERREXIT1(cinfo, JERR_BAD_POOL_ID, pool);
    JpegCoefficientStore &store = Of(cinfo);
    // Held by pointer, so the address that serves as the handle stays valid when the vector grows.
    auto array = std::make_unique<Array>();
    array->blocksPerRow = blocksPerRow;
    array->rows = rows;
    store.mArrays.push_back(std::move(array));
    return reinterpret_cast<jvirt_barray_ptr>(store.mArrays.back().get());
}

void JpegCoefficientStore::Realize(j_common_ptr cinfo)
{
    JpegCoefficientStore &store = Of(cinfo);
    store.mRealizeOthers(cinfo);
    size_t total = 0;
    for (const auto &array : store.mArrays) {
        const size_t bytes = size_t(array->blocksPerRow) * sizeof(JBLOCK) * array->rows;
        // Dividing back exposes a product that wrapped; the zero tests come first because they
        // guard the divisions.
        if (array->blocksPerRow == 0 || array->rows == 0 || bytes / array->rows / sizeof(JBLOCK) != array->blocksPerRow)
            ERREXIT(cinfo, JERR_NO_BACKING_STORE);
        total += bytes;
        if (total > store.mMaxBytes)
            ERREXIT(cinfo, JERR_NO_BACKING_STORE); // more than we hold in memory
    }
    for (const auto &array : store.mArrays) {
        if (array->chunks.empty())
            store.allocate(cinfo, *array);
    }
}

void JpegCoefficientStore::allocate(j_common_ptr cinfo, Array &array)
{
    const size_t rowBytes = size_t(array.blocksPerRow) * sizeof(JBLOCK);
    // A row of 512 blocks of 128 bytes takes 64 KB, so a chunk holds 16 rows; 100 rows then need 7
    // chunks, the last with 4. A row above 1 MB gets a chunk to itself.
    array.rowsPerChunk = JDIMENSION(std::max<size_t>(1, kChunkBytes / rowBytes));
    array.rowPointers.resize(array.rows);
    array.chunks.resize((array.rows + array.rowsPerChunk - 1) / array.rowsPerChunk);
    for (size_t c = 0; c < array.chunks.size(); ++c) {
        const JDIMENSION first = JDIMENSION(c) * array.rowsPerChunk;
        const JDIMENSION count = std::min(array.rowsPerChunk, array.rows - first);
        // Fresh pages are zero, as libjpeg expects, and cost nothing until written.
        Chunk &chunk = array.chunks[c];
        chunk.bytes = rowBytes * count;
        chunk.memory = mmap(nullptr, chunk.bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (chunk.memory == MAP_FAILED) {
            // MAP_FAILED is not null, so without this the destructor would hand it to munmap.
            chunk = Chunk {};
            ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 10);
        }
        for (JDIMENSION r = 0; r < count; ++r)
            array.rowPointers[first + r] =
                reinterpret_cast<JBLOCKROW>(static_cast<char *>(chunk.memory) + r * rowBytes);
    }
}

JBLOCKARRAY JpegCoefficientStore::Access(j_common_ptr cinfo, jvirt_barray_ptr handle, JDIMENSION startRow,
                                         JDIMENSION rows, boolean writable)
{
    JpegCoefficientStore &store = Of(cinfo);
    Array &array = *reinterpret_cast<Array *>(handle);
    // Subtracting rows instead of adding it to startRow keeps the unsigned arithmetic from
    // wrapping. Rows given back are refused because their pointers lead to unmapped memory.
    if (array.chunks.empty() || startRow < array.firstKept || rows > array.rows || startRow > array.rows - rows)
        ERREXIT(cinfo, JERR_BAD_VIRTUAL_ACCESS);
    // Pixels come out top to bottom: rows above the first asked for are done.
    if (store.mOutput && !writable)
        array.giveBackAbove(startRow);
    return array.rowPointers.data() + startRow;
}
