/*
 * Converts colours between their number, their name or "$" text, HTML's notation and QColor. Names
 * are looked up in ColorNameTable first, and hexadecimal digits serve the colours without one. The
 * byte order is turned round on the way to HTML, as a colour number has blue before green before
 * red when written out.
 */
#include "convert/ColorText.h"

#include "convert/ColorNames.h"
#include "convert/SystemColors.h"
#include "platform/GlmError.h"
#include "platform/IntegerText.h"
#include "platform/TrimLow.h"

#include <array>

namespace {
// The four named RGB colours that HTML has no name for.
constexpr std::array<const char16_t *, 4> kUnnamedInHtml {u"clMoneyGreen", u"clSkyBlue", u"clCream", u"clMedGray"};

QString hexDigits(TColor color)
{
    return QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

// The two characters that end at end, or what there is of them.
QStringView pairEndingAt(QStringView text, qsizetype end)
{
    const qsizetype begin = std::max<qsizetype>(0, end - 2);
    return end <= 0 ? QStringView() : text.sliced(begin, end - begin);
}

// Takes the pairs from the end, which puts red first: "$00123456" becomes "#563412".
QString hexToHtml(QStringView text)
{
    const qsizetype n = text.size();
    return u'#' + pairEndingAt(text, n).toString() + pairEndingAt(text, n - 2).toString()
        + pairEndingAt(text, n - 4).toString();
}

// A colour number holds 32 bits: more than eight hexadecimal digits, even
// leading zeros, are no colour.
bool hasTooManyHexDigits(QStringView text)
{
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.mid(1);
    // "$00000000F" has nine digits after its prefix and is refused. Text without a hexadecimal
    // prefix is not limited here.
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        text = text.mid(2);
    else if (text.startsWith(u'$') || text.startsWith(u'x', Qt::CaseInsensitive))
        text = text.mid(1);
    else
        return false;
    return text.size() > 8;
}

QString nameToHtml(QStringView name)
{
    for (const char16_t *special : kUnnamedInHtml) {
        if (name.compare(QStringView(special), Qt::CaseInsensitive) == 0)
            return hexToHtml(hexDigits(StringToColor(name.toString())));
    }
    // Drops the leading "cl", so clRed gives "Red". The four names caught above become digits
    // instead: clSkyBlue, 0xF0CAA6, gives "#A6CAF0".
    return name.mid(2).toString();
}
} // namespace

QString ColorToString(TColor color)
{
    for (const ColorName &entry : ColorNameTable()) {
        if (entry.value == color)
            return QString::fromUtf16(entry.name);
    }
    return u'$' + hexDigits(color);
}

TColor StringToColor(const QString &text)
{
    for (const ColorName &entry : ColorNameTable()) {
        if (text.compare(QStringView(entry.name), Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    // The cast turns a negative number into a colour with its top bits set: -16777211 is
    // 0xFF000005, the value of clWindow.
    if (const auto number = ReadInt32Text(text); number && !hasTooManyHexDigits(text))
        return static_cast<TColor>(*number);
    throw NotAnIntegerError(text);
}

QString ColorTextToHtml(const QString &colorText)
{
    const QStringView text = TrimLow(colorText);
    if (text.contains(u'$'))
        return hexToHtml(text);
    return nameToHtml(text);
}

QColor ColorToQColor(TColor color)
{
    // Has to come before the bytes are unpacked, since clDefault would otherwise turn out black.
    if (color == clNone || color == clDefault)
        return QColor(255, 255, 255);
    if ((color & 0xFF000000u) == kSystemColorBase)
        return SystemColor(static_cast<int>(color & 0xFFu));
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Alpha is dropped and the top byte stays 0, so the result is never a system colour, clNone or
// clDefault.
TColor QColorToColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(rgb.red()) | static_cast<TColor>(rgb.green()) << 8
        | static_cast<TColor>(rgb.blue()) << 16;
}

QString BackgroundToHtml(TColor color)
{
    // Only plain RGB colours go by name or digits; the others are first resolved to the colour
    // they show, as their names without "cl" are not HTML's.
    if ((color & 0xFF000000u) == 0)
        return ColorTextToHtml(ColorToString(color));
    return ColorToQColor(color).name(QColor::HexRgb).toUpper();
}
