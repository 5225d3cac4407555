#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

// The arithmetic and checks of the resize prompt, apart from its window.

// Pictures wider than this are offered the resize prompt: every pixel becomes
// two characters, so rendering time grows with the pixel count.
inline constexpr int kResizePromptWidth = 200;

bool NeedsResizePrompt(int width);

// A character typed into a size edit is kept only when it is a digit or a
// backspace (code 8).
bool IsSizeEditCharacter(QChar c);

// The edit in which a key was released: its Tag in the window description.
enum class SizeEdit { Width = 0, Height = 1 };

// The other edit's new text after a key release in `edited`: the width
// divided by the ratio, or the height multiplied by it, truncated toward zero.
// A ratio of 0 counts as 1. Nothing when the edited text is empty; throws
// GlmError when it is no integer.
std::optional<QString> ProportionalSizeText(SizeEdit edited, const QString &editedText, double aspectRatio);

// A size counts as missing when, trimmed, it is empty or the single "0"
// ("00" passes).
bool IsSizeMissing(const QString &text);

// The scale factor of an accepted prompt: the new width over the old one.
double ResizeFactor(const QString &widthText, int sourceWidth);
