#pragma once

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's input from memory. At the end of the data it hands libjpeg an
// end marker, with libjpeg's warning of a truncated file, and notes that
// the data ran out.
struct JpegSource {
    jpeg_source_mgr pub;
    const unsigned char *data = nullptr;
    size_t size = 0;
    bool ranOut = false;
};

void InitJpegSource(j_decompress_ptr cinfo, JpegSource &source, const unsigned char *data, size_t size);
