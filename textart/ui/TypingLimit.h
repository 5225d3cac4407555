#pragma once

#include <QObject>

class QLineEdit;

// A typing limit for an edit box: the user cannot type the text longer than
// the limit, while a longer text that the program puts there stays whole
// (QLineEdit's own limit would cut it) until the user shortens it.
class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit *edit, int limit);

    void SetText(const QString &text);

private:
    void Shrink();

    QLineEdit *mEdit;
    int mLimit;
};
