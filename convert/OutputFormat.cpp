/*
 * Translates output formats to and from their names and tags through one table, searched from the
 * front in both directions. The lookups by name or tag return nothing when no row matches, while
 * the lookups by format always give a row.
 */
#include "convert/OutputFormat.h"

#include <array>

namespace {
struct FormatEdge {
    OutputFormat format;
    const char *name;
    int tag;
};

constexpr std::array<FormatEdge, 4> kEdges {{
    {OutputFormat::Html, "Html", 0},
    {OutputFormat::Text, "ASCII", 1},
    {OutputFormat::Rtf, "Rtf", 2},
    {OutputFormat::Image, "Bmp", 3},
}};

const FormatEdge &edgeOf(OutputFormat format)
{
    for (const FormatEdge &edge : kEdges) {
        if (edge.format == format)
            return edge;
    }
    // A format value without a row gets the first one, so its name is "Html" and its tag 0.
    return kEdges.front();
}
} // namespace

std::optional<OutputFormat> OutputFormatFromName(const QString &name)
{
    for (const FormatEdge &edge : kEdges) {
        if (name == QLatin1String(edge.name))
            return edge.format;
    }
    return std::nullopt;
}

QString OutputFormatName(OutputFormat format)
{
    return QLatin1String(edgeOf(format).name);
}

std::optional<OutputFormat> OutputFormatFromTag(int tag)
{
    for (const FormatEdge &edge : kEdges) {
        if (edge.tag == tag)
            return edge.format;
    }
    return std::nullopt;
}

int OutputFormatTag(OutputFormat format)
{
    return edgeOf(format).tag;
}

bool FormatUsesFont(OutputFormat format)
{
    return format != OutputFormat::Text;
}
