#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

// Where libjpeg keeps the coefficients of a whole picture (progressive and
// other multi-scan files). They lie in chunks of block rows, and once every
// scan is read the rows already turned into pixels are given back, so the
// coefficients and the picture being written are never both held whole.
class JpegCoefficientStore {
public:
    explicit JpegCoefficientStore(size_t maxBytes);
    ~JpegCoefficientStore();
    JpegCoefficientStore(const JpegCoefficientStore &) = delete;
    JpegCoefficientStore &operator=(const JpegCoefficientStore &) = delete;

    // Takes over libjpeg's block arrays of this decompressor; its
    // client_data must point at this store.
    void install(j_decompress_ptr cinfo);
    // Every scan is read: from now on rows are only read, top to bottom.
    void startOutput() { mOutput = true; }

private:
    struct Array;
    static JpegCoefficientStore &Of(j_common_ptr cinfo);
    static jvirt_barray_ptr Request(j_common_ptr cinfo, int pool, boolean preZero, JDIMENSION blocksPerRow,
                                    JDIMENSION rows, JDIMENSION maxAccess);
    static void Realize(j_common_ptr cinfo);
    static JBLOCKARRAY Access(j_common_ptr cinfo, jvirt_barray_ptr array, JDIMENSION startRow, JDIMENSION rows,
                              boolean writable);
    void allocate(j_common_ptr cinfo, Array &array);

    size_t mMaxBytes;
    bool mOutput = false;
    void (*mRealizeOthers)(j_common_ptr) = nullptr;
    std::vector<std::unique_ptr<Array>> mArrays;
};
