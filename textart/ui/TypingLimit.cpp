#include "textart/ui/TypingLimit.h"

#include "platform/TextChars.h"

#include <QLineEdit>
#include <algorithm>

TypingLimit::TypingLimit(QLineEdit *edit, int limit)
    : QValidator(edit), mEdit(edit), mLimit(limit), mAccepted(edit->text())
{
    mEdit->setValidator(this);
    connect(mEdit, &QLineEdit::textChanged, this, [this](const QString &text) { mAccepted = text; });
}

void TypingLimit::SetText(const QString &text)
{
    mAccepted = text;
    mEdit->setText(text);
}

// The cursor ends just after what was typed or pasted, and the text behind
// it is the old text's end; only that insertion is cut. What the user deleted
// cannot be typed back beyond the limit.
QValidator::State TypingLimit::validate(QString &input, int &pos) const
{
    const qsizetype allowed = std::max<qsizetype>(mLimit, CharCount(mAccepted));
    if (CharCount(input) <= allowed)
        return Acceptable;
    const qsizetype suffix = std::clamp<qsizetype>(input.size() - pos, 0, mAccepted.size());
    const qsizetype most = std::min<qsizetype>(pos, mAccepted.size() - suffix);
    qsizetype prefix = 0;
    while (prefix < most && mAccepted[prefix] == input[prefix])
        ++prefix;
    if (prefix > 0 && input[prefix - 1].isHighSurrogate())
        --prefix;
    const QString head = input.left(prefix);
    const QString tail = input.right(suffix);
    const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
    const qsizetype room = std::max<qsizetype>(0, allowed - CharCount(head) - CharCount(tail));
    const QString kept = LeftChars(inserted, room);
    input = head + kept + tail;
    pos = static_cast<int>(head.size() + kept.size());
    return Acceptable;
}
