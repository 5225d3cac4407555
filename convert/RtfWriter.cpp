#include "convert/RtfWriter.h"

#include "convert/BandedOutput.h"
#include "convert/RtfBodyRows.h"
#include "convert/RtfBytes.h"
#include "convert/RtfColorTable.h"
#include "convert/RtfPage.h"
#include "convert/RtfPieces.h"
#include "convert/RtfTextFiller.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <future>

using namespace rtf_bytes;

namespace {
constexpr qsizetype kBandBytes = qsizetype(1) << 18;
constexpr qsizetype kColorEntryBytes = 40;

void appendEscaped(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + kBytesPerUnit * text.size());
    out.resize(PutEscaped(out.data() + start, text) - out.constData());
}

void writeColors(ChunkedOutput &out, const std::vector<TColor> &colors, int first, int end)
{
    for (int i = first; i < end; ++i) {
        const TColor color = colors[std::size_t(i)];
        char *at = PutText(out.Room(kColorEntryBytes), "\\red");
        at = PutNumber(at, int(color & 0xFF));
        at = PutText(at, "\\green");
        at = PutNumber(at, int(color >> 8 & 0xFF));
        at = PutText(at, "\\blue");
        at = PutNumber(at, int(color >> 16 & 0xFF));
        *at++ = ';';
        out.Advance(at);
    }
}

// A hand-made document without a colour table gets one here.
RtfDocument withColorIndexes(const RtfDocument &doc)
{
    RtfDocument indexed = doc;
    indexed.ColorTable = NumberRtfColors(indexed.Runs);
    return indexed;
}

QByteArray header(const RtfDocument &doc)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
    appendEscaped(out, doc.FontName);
    out += ";}}\n";
    return out;
}

// Paper and margins that keep each row on one line in a word processor.
QByteArray pageFormat(const RtfDocument &doc)
{
    const RtfPage page = RtfPageOf(doc);
    const QByteArray margin = QByteArray::number(page.Margin);
    return "\\paperw" + QByteArray::number(page.Width) + "\\paperh" + QByteArray::number(page.Height) + "\\margl"
        + margin + "\\margr" + margin + "\\margt" + margin + "\\margb" + margin + '\n';
}

// No space between the rows' paragraphs.
QByteArray characterFormat(const RtfDocument &doc)
{
    QByteArray out = "\\pard\\sb0\\sa0\\plain\\f0\\fs" + QByteArray::number(2 * doc.FontSize);
    if (doc.Bold)
        out += "\\b";
    if (doc.Italic)
        out += "\\i";
    return out + '\n';
}

// Piece by piece, for runs of any shape.
void writePieces(ChunkedOutput &out, const RtfDocument &doc)
{
    std::size_t currentRun = doc.Runs.size();
    VisitRtfPieces(doc, [&](const RtfPiece &piece) {
        char *end = out.Room(kColorBytes + kBytesPerUnit * piece.Text.size() + 8);
        if (piece.Run != currentRun) {
            currentRun = piece.Run;
            end = PutColor(end, doc.Runs[piece.Run].ColorIndex);
        }
        end = piece.LineBreak ? PutText(end, "\\par\n") : PutEscaped(end, piece.Text);
        out.Advance(end);
    });
}

// What follows the header, as the rows of one banded output: the colour
// table a few colours a row, one row that closes it and gives the page and
// character format, then the body's rows, empty where the body cannot be
// written in bands. One set of threads and buffers makes it all. The page
// is measured, and the runs looked over, on threads of their own meanwhile.
class Sections {
public:
    explicit Sections(const RtfDocument &doc)
        : mDoc(doc),
          mFormat(std::async(std::launch::async, [&doc] { return pageFormat(doc) + characterFormat(doc); }).share()),
          mBanded(std::async(std::launch::async, [&doc] { return RtfBodyRows::Fits(doc); }).share()), mBody(doc),
          mRowBytes(mBody.AverageRowBytes()), mColorsPerRow(int(std::max<qsizetype>(1, mRowBytes / kColorEntryBytes))),
          mColorRows(int((qsizetype(doc.ColorTable.size()) + mColorsPerRow - 1) / mColorsPerRow)),
          mBodyRows(int(doc.Rows.size()))
    {
    }

    // Bands of about kBandBytes bytes, or of bandRows rows when given.
    BandPlan Plan(int bandRows) const
    {
        BandPlan plan;
        plan.Rows = mColorRows + 1 + mBodyRows;
        plan.RowsPerBand =
            bandRows > 0 ? bandRows : int(std::clamp<qsizetype>(kBandBytes / mRowBytes, 1, std::max(1, plan.Rows)));
        plan.BandBytes = plan.RowsPerBand * std::max(mRowBytes, qsizetype(mColorsPerRow) * kColorEntryBytes);
        return plan;
    }

    void Write(ChunkedOutput &out, int first, int end) const
    {
        const int colorCount = int(mDoc.ColorTable.size());
        for (int row = first; row < std::min(end, mColorRows); ++row)
            writeColors(out, mDoc.ColorTable, row * mColorsPerRow, std::min(colorCount, (row + 1) * mColorsPerRow));
        if (first <= mColorRows && mColorRows < end) {
            out.Append("}\n", 2);
            out.Append(mFormat.get());
        }
        const int bodyFirst = std::max(first, mColorRows + 1) - (mColorRows + 1);
        const int bodyEnd = end - (mColorRows + 1);
        if (bodyFirst < bodyEnd && mBanded.get())
            mBody.Write(out, bodyFirst, bodyEnd);
    }

    // The body when it cannot be written in bands, after the rest.
    void WriteRest(ChunkedOutput &out) const
    {
        if (!mBanded.get())
            writePieces(out, mDoc);
    }

private:
    const RtfDocument &mDoc;
    std::shared_future<QByteArray> mFormat;
    std::shared_future<bool> mBanded; // whether the runs fit RtfBodyRows
    const RtfBodyRows mBody;
    const qsizetype mRowBytes;
    const int mColorsPerRow;
    const int mColorRows;
    const int mBodyRows;
};
} // namespace

void WriteRtf(ChunkedOutput &out, const RtfDocument &doc, int bandRows)
{
    if (doc.ColorTable.empty() && !doc.Runs.empty()) {
        WriteRtf(out, withColorIndexes(doc), bandRows);
        return;
    }
    const Sections sections(doc);
    out.Append(header(doc));
    out.Append("{\\colortbl ;", 12);
    WriteBandedRows(
        out, sections.Plan(bandRows),
        [&](ChunkedOutput &band, int first, int end) { sections.Write(band, first, end); }, {});
    sections.WriteRest(out);
    out.Append("}\n", 2);
}

QByteArray WriteRtf(const RtfDocument &doc, int bandRows)
{
    ChunkedBytes rtf;
    WriteRtf(rtf.Output(), doc, bandRows);
    return rtf.Take();
}

void FillTextDocument(QTextDocument &doc, const RtfDocument &rtf, const QFont &font)
{
    RtfTextFiller filler(doc, rtf, font);
    filler.FillRows(static_cast<int>(rtf.Rows.size()));
}

QFont RtfDocumentFont(const RtfDocument &doc)
{
    QFont font(doc.FontName);
    // QFont does not accept a point size of 0 or less; the default size stays then.
    if (doc.FontSize > 0)
        font.setPointSize(doc.FontSize);
    font.setBold(doc.Bold);
    font.setItalic(doc.Italic);
    return font;
}
