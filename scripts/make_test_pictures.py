#!/usr/bin/env python3
"""Writes the small pictures of tests/data/good and tests/data/bad.

Windows bitmaps and GIF files are made here with the standard library only;
the JPEG files by make_test_jpegs.cpp, which this script builds with the C++
compiler and libjpeg. Run from anywhere: python3 scripts/make_test_pictures.py
"""
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GOOD = os.path.join(ROOT, "tests", "data", "good")
BAD = os.path.join(ROOT, "tests", "data", "bad")

# The eight colours of the test grid; pixel (x, y) has colour (x + 2y) % n.
PALETTE8 = [(0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255),
            (255, 255, 255), (128, 128, 128), (255, 255, 0), (0, 128, 255)]
WIDTH, HEIGHT = 5, 3


def grid(width=WIDTH, height=HEIGHT, n=8):
    return [[(x + 2 * y) % n for x in range(width)] for y in range(height)]


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# ---- Windows bitmaps -------------------------------------------------------

def info_header(width, height, bits, compression=0, size_image=0, used=0, size=40):
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression,
                         size_image, 2835, 2835, used, 0)
    header = struct.pack("<I", size) + header[4:]
    return header + bytes(size - 40)


def file_header(offset, total):
    return b"BM" + struct.pack("<IHHI", total, 0, 0, offset)


def bmp(header, extra, pixels, offset=None, total=None):
    """Headers, then palette or masks (extra), then the pixel bytes."""
    if offset is None:
        offset = 14 + len(header) + len(extra)
    body = header + extra
    gap = bytes(max(0, offset - 14 - len(body)))
    data = body + gap + pixels
    if total is None:
        total = 14 + len(data)
    return file_header(offset, total) + data


def palette_bytes(colours, entry=4):
    out = b""
    for r, g, b in colours:
        out += bytes([b, g, r]) + (b"\0" if entry == 4 else b"")
    return out


def pad(row):
    return row + bytes((-len(row)) % 4)


def indexed_rows(indices, bits, top_down=False):
    rows = []
    for line in indices:
        bitstream, count, row = 0, 0, bytearray()
        for index in line:
            bitstream = (bitstream << bits) | index
            count += bits
            if count == 8:
                row.append(bitstream)
                bitstream, count = 0, 0
        if count:
            row.append(bitstream << (8 - count))
        rows.append(pad(bytes(row)))
    if not top_down:
        rows.reverse()
    return b"".join(rows)


def direct_rows(indices, pack, top_down=False):
    rows = [pad(b"".join(pack(*PALETTE8[i]) for i in line)) for line in indices]
    if not top_down:
        rows.reverse()
    return b"".join(rows)


def rgb555(r, g, b):
    return struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))


def rgb565(r, g, b):
    return struct.pack("<H", (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3))


def bgr(r, g, b):
    return bytes([b, g, r])


def bgrx(r, g, b):
    return bytes([b, g, r, 0x77])


def rgbx(r, g, b):
    return bytes([r, g, b, 0x77])


def masks(*values):
    return struct.pack("<" + "I" * len(values), *values)


def v4_header(width, height, bits, compression, mask_values):
    header = bytearray(info_header(width, height, bits, compression, size=108))
    header[40:40 + 4 * len(mask_values)] = masks(*mask_values)
    header[56:60] = b"BGRs"  # LCS_sRGB
    return bytes(header)


def core_header(width, height, bits):
    return struct.pack("<IHHHH", 12, width, height, 1, bits)


def rle8_delta_early_end():
    # Bottom row 4 5 6 7 0; middle row 2, skip two, 5 6; top row 0 1 2, then
    # the end of the bitmap leaves the last two pixels unwritten.
    codes = bytes([0, 3, 4, 5, 6, 0, 1, 7, 1, 0, 0, 0,
                   1, 2, 0, 2, 2, 0, 1, 5, 1, 6, 0, 0,
                   1, 0, 1, 1, 1, 2, 0, 1])
    return codes


def rle4_delta():
    # Bottom row 4 5 6 7 0 (a run and an absolute run); a delta up one row
    # skips the middle row; top row 0 1 0 1 0 from one run.
    return bytes([2, 0x45, 0, 3, 0x67, 0x00, 0, 0,
                  0, 2, 0, 1, 5, 0x01, 0, 1])


def good_bitmaps():
    g = grid()
    pal8 = palette_bytes(PALETTE8)
    pal16 = palette_bytes(PALETTE8 + [(10 * i, 20, 30) for i in range(8)])
    two = [(0, 0, 128), (255, 165, 0)]
    wide = grid(11, 2, 2)
    yield "1bit-wide.bmp", bmp(info_header(11, 2, 1), palette_bytes(two), indexed_rows(wide, 1))
    yield "4bit.bmp", bmp(info_header(WIDTH, HEIGHT, 4), pal16, indexed_rows(g, 4))
    yield "4bit-8colours.bmp", bmp(info_header(WIDTH, HEIGHT, 4, used=8), pal8, indexed_rows(g, 4))
    yield "8bit-8colours.bmp", bmp(info_header(WIDTH, HEIGHT, 8, used=8), pal8, indexed_rows(g, 8))
    yield "16bit-555.bmp", bmp(info_header(WIDTH, HEIGHT, 16), b"", direct_rows(g, rgb555))
    yield "16bit-565-bitfields.bmp", bmp(info_header(WIDTH, HEIGHT, 16, 3), masks(0xF800, 0x07E0, 0x001F),
                                         direct_rows(g, rgb565))
    yield "24bit.bmp", bmp(info_header(WIDTH, HEIGHT, 24), b"", direct_rows(g, bgr))
    # Some writers leave the padding off the last row.
    yield "24bit-last-row-unpadded.bmp", bmp(info_header(WIDTH, HEIGHT, 24), b"", direct_rows(g, bgr)[:-1])
    yield "24bit-top-down.bmp", bmp(info_header(WIDTH, -HEIGHT, 24), b"", direct_rows(g, bgr, top_down=True))
    yield "32bit.bmp", bmp(info_header(WIDTH, HEIGHT, 32), b"", direct_rows(g, bgrx))
    yield "32bit-bitfields-rgbx.bmp", bmp(info_header(WIDTH, HEIGHT, 32, 3),
                                          masks(0x000000FF, 0x0000FF00, 0x00FF0000), direct_rows(g, rgbx))
    yield "v4-32bit-bitfields.bmp", bmp(v4_header(WIDTH, HEIGHT, 32, 3, (0xFF0000, 0xFF00, 0xFF, 0xFF000000)),
                                        b"", direct_rows(g, bgrx))
    v5 = bytearray(info_header(WIDTH, HEIGHT, 24, size=124))
    yield "v5-24bit.bmp", bmp(bytes(v5), b"", direct_rows(g, bgr))
    yield "os2-core-24bit.bmp", bmp(core_header(WIDTH, HEIGHT, 24), b"", direct_rows(g, bgr))
    yield "os2-core-4bit.bmp", bmp(core_header(WIDTH, HEIGHT, 4),
                                   palette_bytes(PALETTE8 * 2, entry=3), indexed_rows(g, 4))
    # OS/2 2.x: the info header's fields and 24 more bytes, four-byte palette
    # entries; OS/2 files give no palette size and may keep fewer colours.
    yield "os2-v2-24bit.bmp", bmp(info_header(WIDTH, HEIGHT, 24, size=64), b"", direct_rows(g, bgr))
    yield "os2-v2-8bit-short-palette.bmp", bmp(info_header(WIDTH, HEIGHT, 8, size=64), pal8, indexed_rows(g, 8))
    yield "os2-core-8bit-short-palette.bmp", bmp(core_header(WIDTH, HEIGHT, 8),
                                                 palette_bytes(PALETTE8, entry=3), indexed_rows(g, 8))
    codes = rle8_delta_early_end()
    yield "rle8-delta-early-end.bmp", bmp(info_header(WIDTH, HEIGHT, 8, 1, len(codes), 8), pal8, codes)
    codes = rle4_delta()
    yield "rle4-delta.bmp", bmp(info_header(WIDTH, HEIGHT, 4, 2, len(codes), 8), pal8, codes)


def icon_file():
    # One 2 x 2 32-bit icon image with its AND mask.
    image = struct.pack("<IiiHHIIiiII", 40, 2, 4, 1, 32, 0, 0, 0, 0, 0, 0)
    image += bytes([0, 0, 255, 255] * 4) + bytes(8)
    entry = struct.pack("<BBBBHHII", 2, 2, 0, 0, 1, 32, len(image), 22)
    return struct.pack("<HHH", 0, 1, 1) + entry + image


def bad_bitmaps(jpeg_bytes):
    g = grid()
    pal8 = palette_bytes(PALETTE8)
    pal4 = palette_bytes(PALETTE8[:4])
    good24 = bmp(info_header(WIDTH, HEIGHT, 24), b"", direct_rows(g, bgr))
    yield "truncated-24bit.bmp", good24[:len(good24) - 20]
    yield "header-truncated.bmp", good24[:30]
    yield "empty.bmp", b""
    yield "huge-dimensions.bmp", bmp(info_header(100000, 100000, 24), b"", bytes(64))
    # 65536 x 65536 is 2^32 pixels: 0 in 32-bit arithmetic.
    yield "overflow-dimensions.bmp", bmp(info_header(65536, 65536, 24), b"", bytes(64))
    # A row of 2^26 pixels is within the limits; its bytes are not in the file.
    yield "huge-row-no-data.bmp", bmp(info_header(1 << 26, 1, 32), b"", bytes(64))
    yield "zero-width.bmp", bmp(info_header(0, HEIGHT, 24), b"", bytes(64))
    yield "zero-height.bmp", bmp(info_header(WIDTH, 0, 24), b"", bytes(64))
    yield "negative-width.bmp", bmp(info_header(-WIDTH, HEIGHT, 24), b"", direct_rows(g, bgr))
    yield "lowest-height.bmp", bmp(info_header(WIDTH, -(1 << 31), 24), b"", direct_rows(g, bgr))
    rows = indexed_rows(g, 8)
    oob = bytearray(rows)
    oob[2] = 9
    yield "palette-index-oob.bmp", bmp(info_header(WIDTH, HEIGHT, 8, used=4), pal4, bytes(oob))
    yield "lying-offset.bmp", good24[:10] + struct.pack("<I", 5000) + good24[14:]
    yield "offset-inside-header.bmp", file_header(20, 0) + good24[14:]
    yield "palette-into-pixels.bmp", bmp(info_header(WIDTH, HEIGHT, 8), pal8, rows, offset=14 + 40 + 16)
    overrun = bytes([6, 1, 0, 0, 0, 1])  # six pixels in a row of five
    yield "rle8-overrun.bmp", bmp(info_header(WIDTH, HEIGHT, 8, 1, len(overrun), 8), pal8, overrun)
    past = bytes([0, 0] * 3 + [1, 1, 0, 1])  # a fourth row in a picture of three
    yield "rle8-past-picture.bmp", bmp(info_header(WIDTH, HEIGHT, 8, 1, len(past), 8), pal8, past)
    far = bytes([0, 2, 9, 0, 0, 1])  # a delta to the right of the row's end
    yield "rle8-delta-past-row.bmp", bmp(info_header(WIDTH, HEIGHT, 8, 1, len(far), 8), pal8, far)
    cut = bytes([1, 1, 0, 5, 1, 2])  # an absolute run of five with two bytes left
    yield "rle8-truncated.bmp", bmp(info_header(WIDTH, HEIGHT, 8, 1, 0, 8), pal8, cut)
    stop = bytes([5, 1, 0, 0])  # one row, then the data ends with no end mark
    yield "rle8-missing-end.bmp", bmp(info_header(WIDTH, HEIGHT, 8, 1, 0, 8), pal8, stop)
    codes = rle8_delta_early_end()
    yield "rle-size-lies.bmp", bmp(info_header(WIDTH, HEIGHT, 8, 1, 4096, 8), pal8, codes)
    wrong = bytes([2, 0x19, 0, 1])  # index 9 of an eight-colour palette
    yield "rle4-palette-index-oob.bmp", bmp(info_header(WIDTH, HEIGHT, 4, 2, len(wrong), 8), pal8, wrong)
    overrun4 = bytes([7, 0x12, 0, 1])
    yield "rle4-overrun.bmp", bmp(info_header(WIDTH, HEIGHT, 4, 2, len(overrun4), 8), pal8, overrun4)
    yield "rle8-top-down.bmp", bmp(info_header(WIDTH, -HEIGHT, 8, 1, len(codes), 8), pal8, codes)
    yield "unsupported-compression.bmp", bmp(info_header(WIDTH, HEIGHT, 24, 5), b"", direct_rows(g, bgr))
    yield "bad-bit-count.bmp", bmp(info_header(WIDTH, HEIGHT, 7), b"", direct_rows(g, bgr))
    yield "bitfields-on-24bit.bmp", bmp(info_header(WIDTH, HEIGHT, 24, 3), masks(0xFF0000, 0xFF00, 0xFF),
                                        direct_rows(g, bgr))
    yield "bitfields-scattered-mask.bmp", bmp(info_header(WIDTH, HEIGHT, 16, 3), masks(0xF801, 0x07E0, 0x001E),
                                              direct_rows(g, rgb565))
    # In OS/2 2.x files compression 3 is Huffman coding, not bit masks.
    yield "os2-v2-huffman.bmp", bmp(info_header(WIDTH, HEIGHT, 16, 3, size=64), b"", direct_rows(g, rgb565))
    # Within the pixel limit but wider than a picture can be made.
    two = palette_bytes([(0, 0, 128), (255, 165, 0)])
    yield "rle8-too-wide.bmp", bmp(info_header(100000000, 2, 8, 1, 4, 2), two, bytes([1, 0, 0, 1]))
    yield "rle8-too-wide-end-only.bmp", bmp(info_header(100000000, 2, 8, 1, 2, 2), two, bytes([0, 1]))
    yield "icon-named.bmp", icon_file()
    yield "jpeg-named.bmp", jpeg_bytes
    yield "not-a-picture.bmp", b"This is a text file, not a picture.\n"


# ---- GIF -------------------------------------------------------------------

def lzw(indices, min_code_size):
    """GIF's LZW: a real dictionary, codes growing up to 12 bits."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    size = min_code_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    emit(clear)
    current = ()
    for index in indices:
        candidate = current + (index,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            next_code, size = end + 1, min_code_size + 1
        current = (index,)
    if current:
        emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out + b"\0")


def colour_table(colours):
    size = 2
    while size < len(colours):
        size *= 2
    padded = list(colours) + [(0, 0, 0)] * (size - len(colours))
    return bytes(c for rgb in padded for c in rgb), size.bit_length() - 2


def screen(width, height, colours=None, background=0):
    head = b"GIF89a" + struct.pack("<HH", width, height)
    if colours is None:
        return head + bytes([0, background, 0])
    table, bits = colour_table(colours)
    return head + bytes([0x80 | 0x70 | bits, background, 0]) + table


def image(rows, left=0, top=0, colours=None, interlaced=False, min_code_size=None, data=None):
    height, width = len(rows), len(rows[0])
    flags = 0x40 if interlaced else 0
    local = b""
    if colours is not None:
        local, bits = colour_table(colours)
        flags |= 0x80 | bits
    order = list(range(height))
    if interlaced:
        order = [y for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)) for y in range(start, height, step)]
    pixels = [i for y in order for i in rows[y]]
    if min_code_size is None:
        min_code_size = max(2, max(pixels).bit_length())
    if data is None:
        data = lzw(pixels, min_code_size)
    return (b"," + struct.pack("<HHHH", left, top, width, height) + bytes([flags]) + local
            + bytes([min_code_size]) + sub_blocks(data))


def transparency(index):
    return b"\x21\xF9\x04" + bytes([1, 0, 0, index, 0])


def gif(*parts):
    return b"".join(parts) + b";"


def good_gifs():
    g = grid()
    yield "global-map.gif", gif(screen(WIDTH, HEIGHT, PALETTE8), image(g))
    others = [(17, 17, 17)] * 8
    yield "local-map.gif", gif(screen(WIDTH, HEIGHT, others), image(g, colours=PALETTE8))
    stripes = [[y % 8] * 4 for y in range(9)]
    yield "interlaced.gif", gif(screen(4, 9, PALETTE8), image(stripes, interlaced=True))
    small = grid(3, 2)
    yield "offset-transparent.gif", gif(screen(6, 4, PALETTE8, background=6), transparency(0),
                                        image(small, left=2, top=1))
    yield "no-global-map.gif", gif(screen(4, 2), image(grid(2, 2), colours=PALETTE8))
    yield "image-past-screen.gif", gif(screen(3, 2, PALETTE8), image(g, left=1))
    red = [[1] * WIDTH for _ in range(HEIGHT)]
    yield "two-frames.gif", gif(screen(WIDTH, HEIGHT, PALETTE8), image(g), image(red))
    yield "two-colours.gif", gif(screen(3, 2, [(0, 0, 128), (255, 165, 0)]), image(grid(3, 2, 2)))
    # Cut after the image's data: without the trailer, and without the
    # block terminator too.
    whole = gif(screen(WIDTH, HEIGHT, PALETTE8), image(g))
    yield "no-trailer.gif", whole[:-1]
    yield "no-block-terminator.gif", whole[:-2]


def bad_gifs(jpeg_bytes):
    g = grid()
    good = gif(screen(WIDTH, HEIGHT, PALETTE8), image(g))
    yield "truncated.gif", good[:len(good) - 8]
    yield "header-only.gif", good[:10]
    yield "empty.gif", b""
    yield "jpeg-named.gif", jpeg_bytes
    yield "huge-screen.gif", gif(screen(65535, 65535, PALETTE8), image(g))
    yield "huge-image.gif", gif(screen(WIDTH, HEIGHT, PALETTE8),
                                b"," + struct.pack("<HHHH", 0, 0, 65535, 65535) + b"\0\x03" + sub_blocks(b"\0" * 40))
    yield "zero-width-screen.gif", gif(screen(0, HEIGHT, PALETTE8), image(g))
    yield "zero-size-image.gif", gif(screen(WIDTH, HEIGHT, PALETTE8),
                                     b"," + struct.pack("<HHHH", 0, 0, 0, 0) + b"\0\x03" + sub_blocks(b"\x08\x12"))
    wide = [[0, 1, 5] for _ in range(2)]
    yield "palette-index-oob.gif", gif(screen(3, 2, PALETTE8[:2]), image(wide, min_code_size=3))
    yield "no-colour-map.gif", gif(screen(WIDTH, HEIGHT), image(g))
    yield "no-image.gif", gif(screen(WIDTH, HEIGHT, PALETTE8))
    # After the clear code, code 15 names a table entry that does not exist yet.
    yield "bad-lzw.gif", gif(screen(WIDTH, HEIGHT, PALETTE8), image(g, data=bytes([0x08, 0xFF, 0xFF, 0xFF])))


# ---- JPEG ------------------------------------------------------------------

def make_jpegs():
    source = os.path.join(ROOT, "scripts", "make_test_jpegs.cpp")
    with tempfile.TemporaryDirectory() as work:
        program = os.path.join(work, "make_test_jpegs")
        subprocess.run(["c++", "-std=c++17", "-O1", source, "-o", program, "-ljpeg"], check=True)
        subprocess.run([program, GOOD], check=True)
    with open(os.path.join(GOOD, "baseline.jpg"), "rb") as f:
        baseline = f.read()
    # Complete pixels, only the end marker missing.
    write(GOOD, "baseline-no-end-marker.jpg", baseline[:-2])
    return baseline


def scan_data_start(jpeg_bytes, nth=0):
    sos = -1
    for _ in range(nth + 1):
        sos = jpeg_bytes.index(b"\xFF\xDA", sos + 1)
    return sos, sos + 2 + struct.unpack(">H", jpeg_bytes[sos + 2:sos + 4])[0]


def damaged_jpegs(jpeg_bytes, progressive_bytes):
    """Damage libjpeg warns about and decodes past, as viewers show it."""
    sos, start = scan_data_start(jpeg_bytes)
    # Entropy-coded data overwritten with bytes no Huffman table decodes.
    broken = bytearray(jpeg_bytes)
    broken[start + 4:start + 40] = b"\xFF\x00" * 18
    yield "corrupt-scan.jpg", bytes(broken)
    middle = start + (len(jpeg_bytes) - start) // 2
    # A copy stopped halfway through the pixels, and the same with the end
    # marker right there ("premature end of data segment").
    yield "cut-short.jpg", jpeg_bytes[:middle]
    yield "premature-end.jpg", jpeg_bytes[:middle] + b"\xFF\xD9"
    # A baseline scan header naming coefficients 0 to 62, not 63.
    odd = bytearray(jpeg_bytes)
    odd[start - 2] = 62
    yield "sequential-odd-scan-header.jpg", bytes(odd)
    # The first scan of a progressive file twice: the repeat is out of order.
    first, first_start = scan_data_start(progressive_bytes)
    second, _ = scan_data_start(progressive_bytes, 1)
    dht = progressive_bytes.rfind(b"\xFF\xC4", first_start, second)
    end = dht if dht >= 0 else second
    yield "repeated-scan.jpg", progressive_bytes[:end] + progressive_bytes[first:end] + progressive_bytes[end:]
    # Cut in the middle of the first scan: the later scans are missing too.
    yield "progressive-cut-short.jpg", progressive_bytes[:(first_start + end) // 2]


def bad_jpegs(jpeg_bytes, bitmap_bytes):
    yield "truncated.jpg", jpeg_bytes[:len(jpeg_bytes) // 2]
    yield "empty.jpg", b""
    yield "bmp-named.jpg", bitmap_bytes
    yield "only-start-marker.jpg", jpeg_bytes[:2]
    # The same picture claiming 65500 x 65500 pixels in its frame header.
    sof = jpeg_bytes.index(b"\xFF\xC0")
    huge = bytearray(jpeg_bytes)
    huge[sof + 5:sof + 9] = struct.pack(">HH", 65500, 65500)
    yield "huge-dimensions.jpg", bytes(huge)
    zero = bytearray(jpeg_bytes)
    zero[sof + 5:sof + 7] = struct.pack(">H", 0)
    yield "zero-height.jpg", bytes(zero)


def main():
    jpeg_bytes = make_jpegs()
    good = dict(good_bitmaps())
    for name, data in good.items():
        write(GOOD, name, data)
    for name, data in good_gifs():
        write(GOOD, name, data)
    for name, data in bad_bitmaps(jpeg_bytes):
        write(BAD, name, data)
    for name, data in bad_gifs(jpeg_bytes):
        write(BAD, name, data)
    for name, data in bad_jpegs(jpeg_bytes, good["24bit.bmp"]):
        write(BAD, name, data)
    with open(os.path.join(GOOD, "progressive.jpg"), "rb") as f:
        progressive = f.read()
    for name, data in damaged_jpegs(jpeg_bytes, progressive):
        write(GOOD, name, data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
