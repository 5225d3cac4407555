// Writes the JPEG files of tests/data/good with libjpeg: 32 x 32 pictures of
// four 16 x 16 quarters (red, green, blue, white from the top left), in the
// colour spaces and codings the reader must handle. Built and run by
// make_test_pictures.py.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {
constexpr int kSide = 32;

struct Rgb {
    unsigned char r, g, b;
};

// The lower half adds 2 and the right half 1: x = 20, y = 5 gives 1, green, and x = 5, y = 20
// gives 2, blue.
Rgb Quarter(int x, int y)
{
    const int q = (y >= kSide / 2) * 2 + (x >= kSide / 2);
    const Rgb colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    return colours[q];
}

// Decides both the samples Row makes and the settings Write gives libjpeg. The last three all
// start from CMYK samples.
enum class Kind { Baseline, Progressive, Gray, CmykAdobe, CmykPlain, Ycck };

// Builds one row of interleaved samples: 1 per pixel for Gray, 3 for RGB, 4 for the CMYK kinds.
// This must match the input_components set in Write, or libjpeg would read the row wrongly or past
// its end.
std::vector<unsigned char> Row(Kind kind, int y)
{
    std::vector<unsigned char> row;
    for (int x = 0; x < kSide; ++x) {
        const Rgb c = Quarter(x, y);
        if (kind == Kind::Gray) {
            // Gray has two halves instead of four quarters, the same in every row.
            row.push_back(x < kSide / 2 ? 64 : 192);
        } else if (kind == Kind::Baseline || kind == Kind::Progressive) {
            row.insert(row.end(), {c.r, c.g, c.b});
        } else {
            // k comes from the largest component, so no ink falls below 0. Red gives k = 0 and the
            // inks 0, 255, 255, 0, which are stored inverted as 255, 0, 0, 255.
            const int k = 255 - std::max({c.r, c.g, c.b});
            unsigned char cmyk[4] = {static_cast<unsigned char>(255 - c.r - k),
                                     static_cast<unsigned char>(255 - c.g - k),
                                     static_cast<unsigned char>(255 - c.b - k), static_cast<unsigned char>(k)};
            // Adobe's applications store the inks inverted, and say so by their marker.
            const bool inverted = kind != Kind::CmykPlain;
            for (unsigned char v : cmyk)
                row.push_back(inverted ? 255 - v : v);
        }
    }
    return row;
}

// Compresses into a new file at path: setUp sets the header and its
// defaults, writeRows hands over the pixels.
template <typename SetUp, typename WriteRows> void Compress(const std::string &path, SetUp setUp, WriteRows writeRows)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it. The standard one prints the message and exits the program, so the calls below
    // return no status to check.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    // setUp has to run between creating and starting: jpeg_start_compress works from the settings
    // made by then.
    setUp(info);
    jpeg_start_compress(&info, TRUE);
    // writeRows must hand over all image_height rows, because jpeg_finish_compress treats too few
    // as an error.
    writeRows(info);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

void Write(const std::string &path, Kind kind)
{
    Compress(
        path,
        [kind](jpeg_compress_struct &info) {
            info.image_width = kSide;
            info.image_height = kSide;
            const bool gray = kind == Kind::Gray;
            const bool cmyk = kind == Kind::CmykAdobe || kind == Kind::CmykPlain || kind == Kind::Ycck;
            // These fields come before jpeg_set_defaults, which chooses the file's colour space
            // from in_color_space.
            info.input_components = gray ? 1 : cmyk ? 4 : 3;
            info.in_color_space = gray ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
            jpeg_set_defaults(&info);
            jpeg_set_quality(&info, 95, TRUE);
            if (kind == Kind::CmykAdobe || kind == Kind::CmykPlain)
                jpeg_set_colorspace(&info, JCS_CMYK);
            // The input stays CMYK; libjpeg converts it to YCCK while compressing.
            if (kind == Kind::Ycck)
                jpeg_set_colorspace(&info, JCS_YCCK);
            // Must follow jpeg_set_colorspace, which turns the Adobe marker on for CMYK.
            if (kind == Kind::CmykPlain)
                info.write_Adobe_marker = FALSE;
            // Comes last because the scan script is built from the components and colour space
            // chosen above.
            if (kind == Kind::Progressive)
                jpeg_simple_progression(&info);
        },
        [kind](jpeg_compress_struct &info) {
            for (int y = 0; y < kSide; ++y) {
                std::vector<unsigned char> row = Row(kind, y);
                // libjpeg takes an array of row pointers; here it holds a single row, hence the
                // count of 1.
                JSAMPROW rows[] = {row.data()};
                jpeg_write_scanlines(&info, rows, 1);
            }
        });
}

// A tall flat gray picture, progressive and arithmetic coded: a few hundred
// bytes that decode to 3617 x 64508 pixels, for the memory benchmark.
void WriteTallProgressive(const std::string &path)
{
    Compress(
        path,
        [](jpeg_compress_struct &info) {
            info.image_width = 3617;
            info.image_height = 64508;
            info.input_components = 3;
            info.in_color_space = JCS_RGB;
            jpeg_set_defaults(&info);
            // Needs a libjpeg built with arithmetic coding; without it the error handler ends the
            // program.
            info.arith_code = TRUE;
            info.write_JFIF_header = FALSE;
            // Both chroma components use the luminance table, so the file carries one quantization
            // table. This must follow jpeg_set_defaults, which gives them table 1.
            info.comp_info[1].quant_tbl_no = 0;
            info.comp_info[2].quant_tbl_no = 0;
            jpeg_simple_progression(&info);
        },
        [](jpeg_compress_struct &info) {
            // One row of 3617 * 3 = 10851 bytes serves for every line, so the picture is never
            // held whole here.
            std::vector<unsigned char> row(info.image_width * 3, 128);
            JSAMPROW rows[] = {row.data()};
            // libjpeg advances next_scanline itself as it accepts rows.
            while (info.next_scanline < info.image_height)
                jpeg_write_scanlines(&info, rows, 1);
        });
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s good-folder\n", argv[0]);
        return 2;
    }
    // The folder must exist already, as fopen creates none; the first file that cannot be opened
    // ends the run with status 1.
    const std::string good = std::string(argv[1]) + "/";
    Write(good + "baseline.jpg", Kind::Baseline);
    Write(good + "progressive.jpg", Kind::Progressive);
    Write(good + "gray.jpg", Kind::Gray);
    Write(good + "cmyk-adobe.jpg", Kind::CmykAdobe);
    Write(good + "cmyk-no-adobe.jpg", Kind::CmykPlain);
    Write(good + "ycck.jpg", Kind::Ycck);
    WriteTallProgressive(good + "progressive-3617x64508.jpg");
    return 0;
}
