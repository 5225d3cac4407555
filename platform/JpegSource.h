#pragma once

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's input from memory. At the end of the data it hands libjpeg an
// end marker: silently while endMayBeMissing is set (the pixels of a
// single-scan file are whole without it), else with the warning of a
// truncated file.
struct JpegSource {
    jpeg_source_mgr pub;
    const unsigned char *data = nullptr;
    size_t size = 0;
    bool endMayBeMissing = false;
    bool suppliedEnd = false;
};

void InitJpegSource(j_decompress_ptr cinfo, JpegSource &source, const unsigned char *data, size_t size);
