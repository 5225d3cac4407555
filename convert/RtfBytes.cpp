#include "convert/RtfBytes.h"

#include <array>
#include <cstdint>

namespace rtf_bytes {
namespace {
// What a unit below 128 needs: written as it is, or behind a backslash, or
// as a control.
enum class Ascii : std::uint8_t { Plain, Markup, Control };

constexpr std::array<Ascii, 128> kAscii = [] {
    std::array<Ascii, 128> kinds {};
    for (int unit = 0; unit < 128; ++unit)
        kinds[std::size_t(unit)] = unit < 0x20 ? Ascii::Control : Ascii::Plain;
    for (const char markup : {'\\', '{', '}'})
        kinds[std::size_t(markup)] = Ascii::Markup;
    return kinds;
}();

// Two decimal digits at a time: the writer puts a number in every run.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

char *putControl(char *out, char16_t unit)
{
    static const char hex[] = "0123456789abcdef";
    if (unit == '\t')
        return PutText(out, "\\tab ");
    *out++ = '\\';
    *out++ = '\'';
    *out++ = hex[unit >> 4];
    *out++ = hex[unit & 0xF];
    return out;
}
} // namespace

char *PutNumber(char *out, int value)
{
    if (value < 0)
        *out++ = '-';
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    // The digits go straight to their places, last first.
    int digits = 1;
    for (unsigned bound = 10; digits < 10 && magnitude >= bound; bound *= 10)
        ++digits;
    char *const end = out + digits;
    char *at = end;
    while (magnitude >= 100) {
        const unsigned pair = magnitude % 100;
        magnitude /= 100;
        at -= 2;
        at[0] = kDigitPairs[2 * pair];
        at[1] = kDigitPairs[2 * pair + 1];
    }
    if (magnitude >= 10) {
        at[-2] = kDigitPairs[2 * magnitude];
        at[-1] = kDigitPairs[2 * magnitude + 1];
    } else {
        at[-1] = char('0' + magnitude);
    }
    return end;
}

char *PutColor(char *out, int index)
{
    *out++ = '\\';
    *out++ = 'c';
    *out++ = 'f';
    out = PutNumber(out, index);
    *out++ = ' ';
    return out;
}

char *PutEscaped(char *out, QStringView text)
{
    bool afterUnicode = false;
    const char16_t *units = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0x80) {
            // \uN takes a signed 16-bit N; a character outside the BMP is
            // its two surrogates, each written this way.
            *out++ = '\\';
            *out++ = 'u';
            out = PutNumber(out, static_cast<std::int16_t>(unit));
            *out++ = '?';
            afterUnicode = true;
            continue;
        }
        const Ascii kind = kAscii[unit];
        // Some readers skip the whole word after \uN? instead of its one
        // fallback character; an empty group ends that word.
        if (afterUnicode && kind == Ascii::Plain) {
            *out++ = '{';
            *out++ = '}';
        }
        afterUnicode = false;
        if (kind == Ascii::Control) {
            out = putControl(out, unit);
        } else {
            if (kind == Ascii::Markup)
                *out++ = '\\';
            *out++ = static_cast<char>(unit);
        }
    }
    return out;
}
} // namespace rtf_bytes
