/*
 * Checks how the resize prompt filters typing, keeps width and height in proportion, and decides
 * between accepting and cancelling. Most tests go through open(), which shows a prompt for a given
 * source size with the keyboard focus in it, and then send keys to the edits or clicks to the
 * buttons. Typed keys trigger the recalculation of the other edit, while setText changes an edit
 * without it, and the tests pick one or the other on purpose. Message boxes are captured around
 * each test and read back with TakeShown, so no box has to be answered by hand.
 */
#include "convert/ui/TfrmResize.h"

#include "platform/ui/MessageBox.h"
#include "tests/ui/InputFocus.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The resize prompt driven through its edits and buttons.
class ResizePromptTest : public QObject {
    Q_OBJECT

private:
    // Sets the source size before showing, because showing is what selects the width text and the
    // tests rely on that selection. The caller owns the prompt, which closes with the end of the
    // test.
    std::unique_ptr<TfrmResize> open(int width, int height)
    {
        auto prompt = std::make_unique<TfrmResize>();
        prompt->SetSourceSize(width, height);
        prompt->show();
        prompt->activateWindow();
        // QVERIFY returns without a value when it fails, which would not compile in a function
        // that returns a pointer; the lambda gives it a void function to leave. A failure is
        // therefore recorded, but open() itself still goes on and returns the prompt.
        [&] { QVERIFY(WaitForInputFocus(prompt.get())); }();
        return prompt;
    }

    // clear() sends no key events, so the prompt reacts to the typed characters only. Each
    // character is a full press and release, and the other edit is recalculated along the way:
    // typing 301 passes through 3 and 30.
    static void retype(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    static QPushButton *button(TfrmResize &prompt, const char *name)
    {
        return prompt.findChild<QPushButton *>(QString::fromLatin1(name));
    }

private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so a box shown in
    // one row cannot be counted in the next.
    void init() { MessageBox::StartCapture(); }
    void cleanup() { MessageBox::StopCapture(); }

    void showingSelectsTheWholeWidth()
    {
        auto prompt = open(400, 200);
        QCOMPARE(prompt->focusWidget(), prompt->EditImageWidth());
        QCOMPARE(prompt->EditImageWidth()->selectedText(), QStringLiteral("400"));
        QCOMPARE(prompt->EditImageHeight()->text(), QStringLiteral("200"));
        QCOMPARE(prompt->SourceWidth(), 400);
        // The ratio is width over height: 400 / 200 = 2.0.
        QCOMPARE(prompt->AspectRatio(), 2.0);
    }

    void keyFilterKeepsDigitsAndBackspace_data()
    {
        QTest::addColumn<bool>("inHeight");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters") << false << "a1b2Z"
                                 << "12";
        QTest::newRow("blanks and signs") << false << " -+3.,$"
                                          << "3";
        QTest::newRow("every digit") << false << "0123456789"
                                     << "0123456789";
        QTest::newRow("height edit too") << true << "x7 y"
                                         << "7";
        // The filter has to let Backspace through: 12 loses its 2, and the 3 typed after it makes
        // 13.
        QTest::newRow("backspace") << false << "12\b3"
                                   << "13";
        // Characters outside the printable classes are still no digits.
        QTest::newRow("emoji, format, private use")
            << false << QString::fromUtf8("1\U0001F600 2\u200B3\uE000") << "123";
    }

    void keyFilterKeepsDigitsAndBackspace()
    {
        QFETCH(bool, inHeight);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto prompt = open(400, 200);
        QLineEdit *edit = inHeight ? prompt->EditImageHeight() : prompt->EditImageWidth();
        edit->clear();
        // One key a code point, as a keyboard layout would send it.
        for (char32_t c : typed.toUcs4()) {
            // Backspace goes out as its real key, since the edit acts on the key. Every other
            // character travels as text under Key_unknown, so the filter can judge it by the text
            // alone. An emoji takes two UTF-16 units but still arrives in one event.
            if (c == U'\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
        QCOMPARE(edit->text(), kept);
    }

    void otherSizeFollowsInProportion_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("inHeight");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("other");
        // The followed size is truncated to a whole number: 301 / 2 = 150.5 gives 150, 100 / 1.5 =
        // 66.7 gives 66, and 250x99 turns a width of 100 into 39.6 and so 39. Rounding would fail
        // these three rows.
        QTest::newRow("400x200 width 301") << 400 << 200 << false << "301"
                                           << "150";
        QTest::newRow("400x200 height 150") << 400 << 200 << true << "150"
                                            << "300";
        QTest::newRow("300x200 width 100") << 300 << 200 << false << "100"
                                           << "66";
        QTest::newRow("250x99 width 100") << 250 << 99 << false << "100"
                                          << "39";
        // The text is read as a decimal number, so 0040 is 40 and halves to 20.
        QTest::newRow("leading zeros") << 400 << 200 << false << "0040"
                                       << "20";
    }

    void otherSizeFollowsInProportion()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, inHeight);
        QFETCH(QString, typed);
        QFETCH(QString, other);
        auto prompt = open(width, height);
        QLineEdit *edit = inHeight ? prompt->EditImageHeight() : prompt->EditImageWidth();
        QLineEdit *follows = inHeight ? prompt->EditImageWidth() : prompt->EditImageHeight();
        retype(edit, typed);
        QCOMPARE(follows->text(), other);
    }

    void erasingAnEditLeavesTheOtherAlone()
    {
        auto prompt = open(400, 200);
        // Showing the prompt selected the whole width, so one Backspace empties it. An empty edit
        // has no number to follow, and the height keeps its 200.
        QTest::keyClick(prompt->EditImageWidth(), Qt::Key_Backspace);
        QCOMPARE(prompt->EditImageWidth()->text(), QString());
        QCOMPARE(prompt->EditImageHeight()->text(), QStringLiteral("200"));
    }

    // Tab is pressed in the width edit and released in the height edit, which
    // then sets the width from the truncated height.
    void tabReleasedInTheHeightSetsTheWidth()
    {
        auto prompt = open(400, 200);
        QTest::keyClicks(prompt->EditImageWidth(), QStringLiteral("301"));
        QTest::keyPress(prompt->EditImageWidth(), Qt::Key_Tab);
        QCOMPARE(prompt->focusWidget(), prompt->EditImageHeight());
        // The release lands in the height edit and counts as typing there: 150 * 2 = 300 replaces
        // the 301 that was typed, because the half was already cut off.
        QTest::keyRelease(prompt->EditImageHeight(), Qt::Key_Tab);
        QCOMPARE(prompt->EditImageHeight()->text(), QStringLiteral("150"));
        QCOMPARE(prompt->EditImageWidth()->text(), QStringLiteral("300"));
    }

    void ratioOfZeroCountsAsOne()
    {
        auto prompt = open(400, 200);
        prompt->SetAspectRatio(0);
        // With the ratio taken as 1, a width of 50 gives a height of 50; dividing by the stored 0
        // would give no usable size.
        retype(prompt->EditImageWidth(), QStringLiteral("50"));
        QCOMPARE(prompt->EditImageHeight()->text(), QStringLiteral("50"));
        QCOMPARE(prompt->AspectRatio(), 1.0);
    }

    // Pasted text escapes the key filter; the conversion error goes to the
    // error box and the other edit keeps its text.
    void pastedTextThatIsNoNumberShowsTheConversionError()
    {
        auto prompt = open(400, 200);
        prompt->EditImageWidth()->setText(QStringLiteral("12a"));
        // Releasing End changes no text but still makes the prompt recalculate, which is what
        // brings the conversion of 12a about.
        QTest::keyRelease(prompt->EditImageWidth(), Qt::Key_End);
        const auto shown = MessageBox::TakeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, MessageBox::Shown::Error);
        QCOMPARE(shown.first().text, QStringLiteral("'12a' is not a valid integer value."));
        QCOMPARE(prompt->EditImageHeight()->text(), QStringLiteral("200"));
    }

    void startChecksBothSizes_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("widthFocused");
        QTest::newRow("width 0") << "0"
                                 << "200"
                                 << "Please fill image width." << true;
        QTest::newRow("width empty") << ""
                                     << "200"
                                     << "Please fill image width." << true;
        // Blanks around the 0 do not hide it. The height is empty too, yet a single message about
        // the width is expected, so the width is checked first.
        QTest::newRow("width blank 0") << " 0 "
                                       << ""
                                       << "Please fill image width." << true;
        QTest::newRow("height empty") << "320"
                                      << ""
                                      << "Please fill image height." << false;
        QTest::newRow("height 0") << "320"
                                  << "0"
                                  << "Please fill image height." << false;
    }

    void startChecksBothSizes()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, message);
        QFETCH(bool, widthFocused);
        auto prompt = open(640, 480);
        // setText skips the recalculation, so both edits hold exactly the texts of the row when
        // the button is pressed.
        prompt->EditImageWidth()->setText(width);
        prompt->EditImageHeight()->setText(height);
        QTest::mouseClick(button(*prompt, "BtnStart"), Qt::LeftButton);
        const auto shown = MessageBox::TakeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, MessageBox::Shown::Information);
        QCOMPARE(shown.first().text, message);
        QVERIFY(prompt->isVisible());
        QLineEdit *expected = widthFocused ? prompt->EditImageWidth() : prompt->EditImageHeight();
        QCOMPARE(prompt->focusWidget(), expected);
        // The edit at fault gets the focus with its whole text selected, so typing replaces it.
        // For an empty edit both sides are empty strings.
        QCOMPARE(expected->selectedText(), expected->text());
    }

    void doubleZeroPassesTheCheck()
    {
        auto prompt = open(640, 480);
        prompt->EditImageWidth()->setText(QStringLiteral("00"));
        prompt->EditImageHeight()->setText(QStringLiteral("00"));
        QTest::mouseClick(button(*prompt, "BtnStart"), Qt::LeftButton);
        // Unlike 0, the text 00 is accepted, and the factor comes out as 0 / 640 = 0.0. Code that
        // uses ScaleFactor() after an accepted prompt can therefore meet a zero.
        QCOMPARE(prompt->result(), int(QDialog::Accepted));
        QCOMPARE(prompt->ScaleFactor(), 0.0);
        QVERIFY(MessageBox::TakeShown().isEmpty());
    }

    void enterAnywhereStartsTheConversion_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("width edit") << "EditImageWidth";
        QTest::newRow("height edit") << "EditImageHeight";
        // Return starts the conversion even while the cancel button has the focus; the focused
        // button must not take the key for itself.
        QTest::newRow("cancel button") << "Button1";
    }

    void enterAnywhereStartsTheConversion()
    {
        QFETCH(QString, focused);
        auto prompt = open(640, 480);
        retype(prompt->EditImageWidth(), QStringLiteral("320"));
        QWidget *target = prompt->findChild<QWidget *>(focused);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(prompt->result(), int(QDialog::Accepted));
        // Only the width was typed: 320 / 640 = 0.5.
        QCOMPARE(prompt->ScaleFactor(), 0.5);
    }

    void escapeAndCancelAndCloseBoxCancel_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("escape") << 0;
        QTest::newRow("cancel button") << 1;
        QTest::newRow("close box") << 2;
    }

    void escapeAndCancelAndCloseBoxCancel()
    {
        QFETCH(int, way);
        auto prompt = open(640, 480);
        // The width is changed first, so the prompt is left with an edit pending and still has to
        // report Rejected.
        retype(prompt->EditImageWidth(), QStringLiteral("320"));
        if (way == 0)
            QTest::keyClick(prompt->EditImageWidth(), Qt::Key_Escape);
        else if (way == 1)
            QTest::mouseClick(button(*prompt, "Button1"), Qt::LeftButton);
        else
            prompt->close();
        QVERIFY(!prompt->isVisible());
        QCOMPARE(prompt->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(ResizePromptTest)
#include "ResizePromptTest.moc"
