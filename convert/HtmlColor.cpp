/*
 * Finds the HTML name of an RGB value in a 16-entry table that is built on the first call and kept
 * from then on, so the returned pointers stay valid.
 */
#include "convert/HtmlColor.h"

#include "convert/ColorNames.h"

#include <QByteArray>
#include <QStringView>

namespace {
struct HtmlName {
    TColor rgb = 0;
    QByteArray name;
};

// HTML's 16 colour names are the first 16 of the colour table, without "cl".
const std::array<HtmlName, 16> &htmlNames()
{
    static const std::array<HtmlName, 16> names = [] {
        std::array<HtmlName, 16> out;
        const auto table = ColorNameTable().first(16);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = {table[i].value, QStringView(table[i].name).mid(2).toLatin1()};
        return out;
    }();
    return names;
}
} // namespace

const char *HtmlColorName(TColor rgb)
{
    // A linear scan will do: WriteHtmlColor asks only when each byte is 00, 80, C0 or FF.
    for (const HtmlName &entry : htmlNames()) {
        if (entry.rgb == rgb)
            return entry.name.constData();
    }
    return nullptr;
}
