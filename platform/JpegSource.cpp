/*
 * Feeds libjpeg from one block of memory that is not copied, so the data must outlive the
 * decoding. Start exposes the whole block at once; a later refill therefore means that the data
 * ran out, and it supplies an end marker as often as asked instead of suspending.
 */
#include "platform/JpegSource.h"

#include <jerror.h>

namespace {
const JOCTET kEndMarker[] = {0xFF, JPEG_EOI};

JpegSource &SourceOf(j_decompress_ptr cinfo)
{
    // The cast relies on pub being the first member of JpegSource.
    return *reinterpret_cast<JpegSource *>(cinfo->src);
}

void Start(j_decompress_ptr cinfo)
{
    JpegSource &source = SourceOf(cinfo);
    source.pub.next_input_byte = source.data;
    source.pub.bytes_in_buffer = source.size;
}

boolean Refill(j_decompress_ptr cinfo)
{
    JpegSource &source = SourceOf(cinfo);
    source.ranOut = true;
    WARNMS(cinfo, JWRN_JPEG_EOF);
    source.pub.next_input_byte = kEndMarker;
    source.pub.bytes_in_buffer = sizeof kEndMarker;
    return TRUE;
}

void Skip(j_decompress_ptr cinfo, long count)
{
    JpegSource &source = SourceOf(cinfo);
    if (count <= 0)
        return;
    // With 10 bytes left and 12 to skip, one refill supplies the two marker bytes and both are
    // skipped.
    while (size_t(count) > source.pub.bytes_in_buffer) {
        count -= long(source.pub.bytes_in_buffer);
        Refill(cinfo);
    }
    source.pub.next_input_byte += count;
    source.pub.bytes_in_buffer -= size_t(count);
}

void Finish(j_decompress_ptr) {}
} // namespace

void InitJpegSource(j_decompress_ptr cinfo, JpegSource &source, const unsigned char *data, size_t size)
{
    source.pub.init_source = Start;
    source.pub.fill_input_buffer = Refill;
    source.pub.skip_input_data = Skip;
    source.pub.resync_to_restart = jpeg_resync_to_restart;
    source.pub.term_source = Finish;
    source.pub.next_input_byte = nullptr;
    source.pub.bytes_in_buffer = 0;
    source.data = data;
    source.size = size;
    cinfo->src = &source.pub;
}
