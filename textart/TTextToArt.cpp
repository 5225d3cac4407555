#include "textart/TTextToArt.h"

#include "textart/ArtRaster.h"
#include "textart/TextArtFont.h"
#include "textart/TextArtRows.h"
#include "platform/TextChars.h"

#include <array>

namespace {
qsizetype CommonLength(const QList<PlacedGlyph> &a, const QList<PlacedGlyph> &b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// One text row for one pixel row, each value's string taken from the table.
QString MapRow(const uchar *pixels, int width, const std::array<QString, 256> &table, bool singleUnits)
{
    QString row;
    if (singleUnits) {
        row.resize(width);
        QChar *out = row.data();
        for (int x = 0; x < width; ++x)
            out[x] = table[pixels[x]].front();
        return row;
    }
    for (int x = 0; x < width; ++x)
        row += table[pixels[x]];
    return row;
}
} // namespace

TTextToArt::TTextToArt(QObject *owner) : QObject(owner) {}

TTextToArt::~TTextToArt() = default;

void TTextToArt::SetPTextInfo(const rTextInfo &info)
{
    FTextInfo = info;
}

const QStringList &TTextToArt::OutPut()
{
    RenderText();
    if (FTextInfo.Effect == EffectUpDown)
        ApplyUpDown();
    else if (FTextInfo.Effect == EffectLeftRight)
        ApplyLeftRight();
    return FOutPut;
}

void TTextToArt::RenderText()
{
    FOutPut.clear();
    const QString word = DrawnWord();
    if (word.isEmpty())
        return;
    const TextArtFont font(FTextInfo.FontName, FTextInfo.FontSize, FTextInfo.Italic, FTextInfo.Bold);
    const int width = font.Width(word);
    const int height = font.Height();
    if (width <= 0 || height <= 0)
        return;
    // Twice the measured width leaves room for glyphs that overhang their advance.
    Gray8 result = NewArtRaster(2 * qint64(width), height);
    if (FTextInfo.Effect == EffectFollow)
        DrawFollow(font, word, result);
    else
        DrawPlain(font, word, result);
    BitmapToLines(result);
    TrimLines();
}

// Each prefix of the word is one layer, and a pixel keeps the index of the
// first layer that inks it. What a prefix shares with the one before was
// inked by an earlier layer already, so each layer draws only the glyphs it
// adds, into the pixels still empty: about one glyph a layer.
void TTextToArt::DrawFollow(const TextArtFont &font, const QString &word, Gray8 &result) const
{
    const QStringList letters = SplitChars(word);
    QList<PlacedGlyph> previous;
    QString prefix;
    for (qsizetype k = 0; k < letters.size(); ++k) {
        prefix += letters[k];
        QList<PlacedGlyph> glyphs = font.Shape(prefix);
        font.Ink(result, glyphs, CommonLength(previous, glyphs), static_cast<uchar>(k));
        previous = std::move(glyphs);
    }
}

void TTextToArt::DrawPlain(const TextArtFont &font, const QString &word, Gray8 &result) const
{
    font.Ink(result, font.Shape(word), 0, 0);
}

void TTextToArt::MarkLetterPixels(Gray8 &raster, int index) const
{
    for (int y = 0; y < raster.height(); ++y) {
        uchar *row = raster.scanLine(y);
        for (int x = 0; x < raster.width(); ++x) {
            if (row[x] == 0)
                row[x] = static_cast<uchar>(index);
        }
    }
}

void TTextToArt::BitmapToLines(const Gray8 &raster)
{
    std::array<QString, 256> table;
    bool singleUnits = true;
    const QStringList letters = SplitChars(FTextInfo.Source);
    for (int v = 0; v < 256; ++v) {
        table[v] = MapPixel(v, letters);
        singleUnits = singleUnits && table[v].size() == 1;
    }
    for (int y = 0; y < raster.height(); ++y)
        FOutPut.append(MapRow(raster.constScanLine(y), raster.width(), table, singleUnits));
}

QString TTextToArt::MapPixel(int value, const QStringList &letters) const
{
    switch (FTextInfo.Effect) {
    case EffectCommon: return CommonChar(value);
    case EffectFollow: return LetterFor(value, letters);
    default: return StrikingChar(value);
    }
}

QString TTextToArt::StrikingChar(int value) const
{
    return value == kEmptyPixel ? QStringLiteral(" ") : FTextInfo.ForeGround;
}

QString TTextToArt::CommonChar(int value) const
{
    return value == kEmptyPixel ? FTextInfo.BackGround : FTextInfo.ForeGround;
}

QString TTextToArt::FollowChar(int value) const
{
    return LetterFor(value, SplitChars(FTextInfo.Source));
}

QString TTextToArt::LetterFor(int value, const QStringList &letters)
{
    if (value == kEmptyPixel)
        return QStringLiteral(" ");
    return value < letters.size() ? letters[value] : QString();
}

void TTextToArt::TrimLines()
{
    TextArtRows::TrimLines(FOutPut, BlankUnit(), FTextInfo.Constrain);
}

void TTextToArt::ApplyUpDown()
{
    TextArtRows::ApplyUpDown(FOutPut, FTextInfo.ForeGround, FTextInfo.BackGround);
}

void TTextToArt::ApplyLeftRight()
{
    TextArtRows::ApplyLeftRight(FOutPut, FTextInfo.ForeGround, FTextInfo.BackGround);
}

// "Follow" draws at most its first 255 letters; the other effects the whole word.
QString TTextToArt::DrawnWord() const
{
    if (FTextInfo.Effect != EffectFollow)
        return FTextInfo.Source;
    return LeftChars(FTextInfo.Source, kMaxFollowLetters);
}

QString TTextToArt::BlankUnit() const
{
    return FTextInfo.Effect == EffectCommon ? FTextInfo.BackGround : QStringLiteral(" ");
}
