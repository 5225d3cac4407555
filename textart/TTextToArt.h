#pragma once

#include "platform/Raster.h"
#include "textart/rTextInfo.h"

#include <QObject>
#include <QStringList>

class TextArtFont;

// Renders a word in large letters made of characters: the word is drawn on
// an 8-bit raster, every pixel becomes a character and every pixel row a row
// of text, by the effect chosen in the options.
class TTextToArt : public QObject {
public:
    // "Follow" marks pixels with letter indices below the empty value 255.
    static constexpr int kMaxFollowLetters = 255;

    explicit TTextToArt(QObject *owner);
    ~TTextToArt() override;

    void SetPTextInfo(const rTextInfo &info);

    // Renders afresh and returns the rows; they stay the renderer's own.
    const QStringList &OutPut();

    void RenderText();
    void MarkLetterPixels(Gray8 &raster, int index) const;
    void BitmapToLines(const Gray8 &raster);

    QString StrikingChar(int value) const;
    QString CommonChar(int value) const;
    QString FollowChar(int value) const;

    void TrimLines();
    void ApplyUpDown();
    void ApplyLeftRight();

private:
    QString DrawnWord() const;
    QString BlankUnit() const;
    QString MapPixel(int value, const QStringList &letters) const;
    static QString LetterFor(int value, const QStringList &letters);
    void DrawPlain(const TextArtFont &font, const QString &word, Gray8 &result) const;
    void DrawFollow(const TextArtFont &font, const QString &word, Gray8 &result) const;

    QStringList FOutPut;
    rTextInfo FTextInfo;
};
