#include "textart/ui/TypingLimit.h"

#include <QLineEdit>
#include <algorithm>

TypingLimit::TypingLimit(QLineEdit *edit, int limit) : QObject(edit), mEdit(edit), mLimit(limit)
{
    mEdit->setMaxLength(std::max(mLimit, static_cast<int>(mEdit->text().size())));
    connect(mEdit, &QLineEdit::textEdited, this, &TypingLimit::Shrink);
}

void TypingLimit::SetText(const QString &text)
{
    mEdit->setMaxLength(std::max(mLimit, static_cast<int>(text.size())));
    mEdit->setText(text);
}

// What the user deleted cannot be typed back beyond the limit.
void TypingLimit::Shrink()
{
    mEdit->setMaxLength(std::max(mLimit, static_cast<int>(mEdit->text().size())));
}
