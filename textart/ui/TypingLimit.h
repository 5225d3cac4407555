#pragma once

#include <QValidator>

class QLineEdit;

// A typing limit for an edit box, in characters (code points, so a pair of
// UTF-16 units is never cut in half): what the user types or pastes is cut
// to fit, while a longer text that the program puts there stays whole until
// the user shortens it.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit *edit, int limit);

    void SetText(const QString &text);

    State validate(QString &input, int &pos) const override;

private:
    QLineEdit *mEdit;
    int mLimit;
    QString mAccepted; // the text before the edit being checked
};
