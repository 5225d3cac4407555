/*
 * Drives the text art page through its own widgets, found by object name, and checks texts,
 * rendered output, saved files, the clipboard and ini settings. Most tests build a shown Window,
 * put text and choices into it and press the page's buttons. Expected art comes from running
 * TTextToArt directly on the same settings, so tests state how rows are joined and not what glyphs
 * look like. Message boxes are captured around each test, and answers for the file dialog are
 * queued before the click that opens it. Paired _data functions supply the rows for their
 * namesakes.
 */
#include "textart/ui/TextArtPage.h"
#include "platform/IniFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "textart/TTextToArt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

namespace {
// Used both for choosing the page's font and for rendering the expected art, so the two sides stay
// comparable. The face has to be in the page's font list, or chooseFont fails.
const QString kFace = QStringLiteral("Liberation Sans");

// The page on the second tab of a tab widget, as in the main window, so a
// test can show it or hide it behind the first.
struct Window {
    QTabWidget tabs;
    // addTab hands this widget and the page to the tab widget, which deletes them, so neither
    // pointer is freed here. Members are initialised in the order of declaration: other must stay
    // above otherEdit, which takes it as its parent.
    QWidget *other = new QWidget;
    QLineEdit *otherEdit = new QLineEdit(other);
    TextArtPage *page = new TextArtPage;

    Window()
    {
        tabs.addTab(other, QStringLiteral("Image Convertor"));
        tabs.addTab(page, QStringLiteral("Text Art"));
        tabs.resize(640, 520);
        // chooseFont looks a face up in this list, so it is filled before a test gets the window.
        // No font or size is chosen by this, which noSizeChosenNamesTheEmptyText relies on.
        page->FillFontList();
        tabs.setCurrentWidget(page);
        tabs.show();
        // Focus and real mouse clicks need a window that is on the screen, so the constructor
        // waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    }

    template <typename T> T *get(const char *name) const
    {
        T *w = page->findChild<T *>(QString::fromLatin1(name));
        // A wrong name or a wrong type T stops the whole run with the name printed. QVERIFY cannot
        // be used here, because it returns without a value and this function has to return a
        // pointer.
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit *edit(const char *name) const { return get<QLineEdit>(name); }
    QComboBox *box(const char *name) const { return get<QComboBox>(name); }
    QCheckBox *check(const char *name) const { return get<QCheckBox>(name); }
    QRadioButton *radio(const char *name) const { return get<QRadioButton>(name); }
    QPlainTextEdit *memo() const { return get<QPlainTextEdit>("MemoOutput"); }

    // The user's choice of an item, which runs the list's handler.
    void choose(const char *boxName, int index) const
    {
        QComboBox *b = box(boxName);
        b->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
        // emitted by hand. It also goes out when the index is unchanged, which lets a test choose
        // the same font twice and still run the handler.
        emit b->activated(index);
    }
    void chooseFont(const QString &face) const
    {
        const int index = box("CbBFontName")->findText(face);
        QVERIFY2(index >= 0, qPrintable(face));
        choose("CbBFontName", index);
    }
    // A real click reaches only an enabled, visible control. RBH and RBV start disabled, so tests
    // click CBJoint before they click RBH.
    void click(const char *name) const { QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton); }
    // Sends keystrokes, so a limit on typing applies here, whereas setText goes past it. The old
    // text is cleared first, since a full one-character box would refuse the new one.
    void type(const char *editName, const QString &text) const
    {
        edit(editName)->clear();
        QTest::keyClicks(edit(editName), text);
    }
    QStringList output() const
    {
        const QString text = memo()->toPlainText();
        // Splitting an empty string gives a list of one empty string, so an empty box is turned
        // into an empty list by hand. toPlainText also turns no-break spaces into blanks and line
        // separators into line breaks; tests that care about those read the document itself.
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
    void setOutput(const QStringList &lines) const { memo()->setPlainText(lines.join('\n')); }
};

// The fixed values mirror a fresh page after chooseFont: characters @ and I, and size 8, the first
// entry of the size list. A test that changes one of these, or sets italic, has to fill its own
// rTextInfo.
QStringList Rendered(const QString &word, std::uint8_t effect = EffectStriking, bool constrain = true)
{
    rTextInfo info;
    info.Source = word;
    info.ForeGround = "@";
    info.BackGround = "I";
    info.FontName = kFace;
    info.FontSize = 8;
    info.Effect = effect;
    info.Constrain = constrain;
    TTextToArt art(nullptr);
    art.SetPTextInfo(info);
    return art.OutPut();
}

QStringList Shown()
{
    QStringList texts;
    // The prefix makes a comparison check the kind of box along with its text: an error box would
    // come out as "other: " and fail a test that expects "info: ".
    for (const MessageBox::Shown &s : MessageBox::TakeShown())
        texts.append((s.kind == MessageBox::Shown::Information ? "info: " : "other: ") + s.text);
    return texts;
}

QString WriteIni(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("ASCII.ini"));
    QFile file(path);
    // WriteOnly truncates, so a second call with the same directory replaces the earlier
    // ASCII.ini. The file is closed when this function returns, before the caller can open the
    // path.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot ending in _data is not a test: it fills the table for the slot of the same name,
// which then runs once per row.
class TextArtPageTest : public QObject {
    Q_OBJECT
private slots:
    // init and cleanup surround every test function and every data row, also when a check fails,
    // so capturing is never left on between tests.
    void init() { MessageBox::StartCapture(); }
    void cleanup() { MessageBox::StopCapture(); }

    void controlsStartAsDescribed_data();
    void controlsStartAsDescribed();
    void startStates();
    void popupMenu();
    void tabOrder();

    void charChecksComeFirstAndMoveTheFocus_data();
    void charChecksComeFirstAndMoveTheFocus();
    void noFocusMoveWhileThePageIsHidden();
    void emptyWordDoesNothing();
    void noSizeChosenNamesTheEmptyText();
    void noEffectChosenRendersStriking();

    void replacesTheOutput();
    void joinsVertically();
    void joinsHorizontallyWithPadding();
    void wordOfBlanksInEveryMode();
    void neitherDirectionLeavesTheOutput();
    void whileJoiningOnlyFontAndStartRender();
    void fontChoiceSelectsTheFirstSize();
    void styleButtonsRenderAgain();

    void clearEmptiesOutputAndWord();
    void copyAllAndCopySelection();
    void saveAsWritesEveryLineWithCrLf();
    void saveAsCancelledOrFailing();

    void typingLimitKeepsLoadedText();
    void typingLimitCountsCharacters_data();
    void typingLimitCountsCharacters();
    void tabLeavesTheOutputBox();
    void outputKeepsNoBreakSpaces();
    void addToExistingStandsOnThePageColour();
    void shiftEnterBreaksTheLineEverywhere_data();
    void shiftEnterBreaksTheLineEverywhere();
    void settingsRoundTripThroughAFreshPage();
    void defaultsWithoutAFile();
    void loadRendersNothing();
    void directionsLoadAsOneGroup_data();
    void directionsLoadAsOneGroup();
    void jointLoadEnablesTheDirections();
};

void TextArtPageTest::controlsStartAsDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    // Columns are object name, shown text and tool tip. Texts are compared exactly, so the
    // trailing blank in "Size: " counts, and an empty third column demands that there be no tool
    // tip.
    const char *rows[][3] = {
        {"LabelFontName", "Type:", ""},
        {"CbBFontName", "", "Select font name"},
        {"LabelFontSize", "Size: ", ""},
        {"CbBFontSize", "", "Select font size"},
        {"SBItalic", "I", "Italic"},
        {"SBBold", "B", "Bold"},
        {"LabelEffect", "Effect:", ""},
        {"CbBEffect", "Striking", "Select ascii art effect"},
        {"CBConstrain", "Constrain Proportion", ""},
        {"LabelText", "Word(s): ", ""},
        {"EditSource", "", "Source text"},
        {"LabelFor", "Foreground: ", ""},
        {"EditFor", "@", "Foreground character"},
        {"LabelBack", "Background: ", ""},
        {"EditBack", "I", "Background character"},
        {"CBJoint", "Add to existing", ""},
        {"RBH", "Horizontal", ""},
        {"RBV", "Vertical", ""},
        {"BtnCreate", "Start Conversion", "Click to start convert"},
        {"BtnTextCopy", "Copy", "Copy all text to clipboard"},
        {"BtnSaveTextAs", "Save As...", "Save output text to file"},
        {"BtnClear", "Clear", "Clear output text"},
        {"Label14", "Output Text", ""},
        {"MemoOutput", "", ""},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << row[0] << row[1] << row[2];
}

void TextArtPageTest::controlsStartAsDescribed()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    // A bare page without FillFontList, so the font list has nothing to show and the table expects
    // empty text for it.
    TextArtPage page;
    QWidget *w = page.findChild<QWidget *>(name);
    QVERIFY(w);
    QString shown;
    // The base class QAbstractButton covers the push buttons, tool buttons, check boxes and radio
    // buttons in one branch. A type that matches no branch leaves the text empty.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        shown = b->text();
    else if (auto *l = qobject_cast<QLabel *>(w))
        shown = l->text();
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        shown = e->text();
    else if (auto *c = qobject_cast<QComboBox *>(w))
        shown = c->currentText();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        shown = m->toPlainText();
    QCOMPARE(shown, text);
    QCOMPARE(w->toolTip(), hint);
}

void TextArtPageTest::startStates()
{
    TextArtPage page;
    auto *effect = page.findChild<QComboBox *>("CbBEffect");
    QStringList effects;
    for (int i = 0; i < effect->count(); ++i)
        effects << effect->itemText(i);
    // The order is part of the contract: other tests pass constants such as EffectFollow as list
    // indexes, and the settings test compares currentIndex with EffectLeftRight.
    QCOMPARE(effects, (QStringList {"Striking", "Common", "Follow", "Up-Down", "Left-Right"}));
    QCOMPARE(page.findChild<QGroupBox *>("GBFont")->title(), QStringLiteral("Font and Effect"));
    QCOMPARE(page.findChild<QGroupBox *>("GBBasic")->title(), QStringLiteral("Char Config"));
    QCOMPARE(page.findChild<QGroupBox *>("GroupBox1")->title(), QString());
    QVERIFY(page.findChild<QCheckBox *>("CBConstrain")->isChecked());
    QVERIFY(!page.findChild<QCheckBox *>("CBJoint")->isChecked());
    QVERIFY(!page.findChild<QToolButton *>("SBItalic")->isChecked());
    QVERIFY(!page.findChild<QToolButton *>("SBBold")->isChecked());
    auto *rbh = page.findChild<QRadioButton *>("RBH");
    auto *rbv = page.findChild<QRadioButton *>("RBV");
    // Vertical is chosen from the start although both buttons are disabled, so switching CBJoint
    // on gives a join that works without a further click.
    QVERIFY(!rbh->isChecked());
    QVERIFY(rbv->isChecked());
    QVERIFY(!rbh->isEnabled());
    QVERIFY(!rbv->isEnabled());
    QVERIFY(page.findChild<QPushButton *>("BtnCreate")->font().bold());
    QVERIFY(page.findChild<QToolButton *>("SBItalic")->font().italic());
    QVERIFY(!page.findChild<QToolButton *>("SBBold")->font().italic());
    QVERIFY(!page.findChild<QPlainTextEdit *>("MemoOutput")->isReadOnly());
}

void TextArtPageTest::popupMenu()
{
    TextArtPage page;
    auto *menu = page.findChild<QMenu *>("PMText");
    QVERIFY(menu);
    QStringList items;
    // Packs an entry into "name|text|shortcut", with "|-" added for a separator. N1 has neither
    // text nor shortcut, which gives "N1", "|", "|" and "|-", together "N1|||-".
    for (QAction *a : menu->actions())
        items << a->objectName() + "|" + a->text() + "|" + a->shortcut().toString() + (a->isSeparator() ? "|-" : "");
    QCOMPARE(items,
             (QStringList {"PMITSelectAll|Select All|Ctrl+A", "PMITCopy|Copy|Ctrl+C", "PMITClear|Clear|Ctrl+E",
                           "N1|||-", "PMITSaveAs|Save As...         |Ctrl+S"}));
}

void TextArtPageTest::tabOrder()
{
    TextArtPage page;
    const QStringList expected {"CbBFontName", "CbBFontSize", "CbBEffect",     "CBConstrain", "EditSource",
                                "EditFor",     "EditBack",    "CBJoint",       "RBH",         "RBV",
                                "BtnCreate",   "BtnTextCopy", "BtnSaveTextAs", "BtnClear",    "MemoOutput"};
    QStringList order;
    QWidget *first = page.findChild<QWidget *>("CbBFontName");
    QWidget *w = first;
    // The focus chain is a ring, so the walk ends when it comes back to the first control. It also
    // passes widgets such as labels; those not in the expected list are skipped, so the test fixes
    // the order of the listed controls and says nothing about SBItalic or SBBold.
    do {
        if (expected.contains(w->objectName()))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(order, expected);
}

void TextArtPageTest::charChecksComeFirstAndMoveTheFocus_data()
{
    QTest::addColumn<QString>("fore");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // More than one thing is wrong in this row and the next, yet one message is expected: the
    // foreground is checked before the background and before the word. A tab or a blank counts as
    // not filled in.
    QTest::newRow("empty foreground, empty word") << ""
                                                  << "I"
                                                  << "Please fill foreground!"
                                                  << "EditFor";
    QTest::newRow("foreground of a tab") << "\t"
                                         << ""
                                         << "Please fill foreground!"
                                         << "EditFor";
    QTest::newRow("background of a blank") << "@"
                                           << " "
                                           << "Please fill background"
                                           << "EditBack";
}

void TextArtPageTest::charChecksComeFirstAndMoveTheFocus()
{
    QFETCH(QString, fore);
    QFETCH(QString, back);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Window win;
    win.edit("EditFor")->setText(fore);
    win.edit("EditBack")->setText(back);
    win.setOutput({"kept"});
    // Focus starts in a third box, so the later check shows that it was moved to the offending
    // one.
    win.edit("EditSource")->setFocus();
    // No font was chosen, so the size is empty as well. Only the character message may appear,
    // which puts these checks ahead of the size check.
    win.click("BtnCreate");
    QCOMPARE(Shown(), QStringList {"info: " + message});
    QCOMPARE(QApplication::focusWidget(), win.edit(qPrintable(focus)));
    QCOMPARE(win.output(), QStringList {"kept"});
}

void TextArtPageTest::noFocusMoveWhileThePageIsHidden()
{
    Window win;
    win.chooseFont(kFace);
    win.edit("EditFor")->clear();
    // The button cannot be clicked once its tab is behind another, so the test calls the handler
    // directly. The message still has to appear, but taking the focus would pull it away from the
    // page the user is on.
    win.tabs.setCurrentWidget(win.other);
    win.otherEdit->setFocus();
    // As the Image Convertor page's I and B do.
    win.page->BtnCreateClick();
    QCOMPARE(Shown(), QStringList {"info: Please fill foreground!"});
    QCOMPARE(QApplication::focusWidget(), win.otherEdit);
}

void TextArtPageTest::emptyWordDoesNothing()
{
    Window win;
    // Gives the page a valid size, so the empty word is the only thing that stops the rendering.
    // It is passed over silently and the old output stays, unlike a word of blanks, which replaces
    // it.
    win.chooseFont(kFace);
    win.setOutput({"kept"});
    win.click("BtnCreate");
    QVERIFY(Shown().isEmpty());
    QCOMPARE(win.output(), QStringList {"kept"});
}

void TextArtPageTest::noSizeChosenNamesTheEmptyText()
{
    Window win;
    // Typing the word renders nothing by itself. With no font chosen there is no size either, and
    // the message quotes the empty size text as ''.
    win.type("EditSource", "Hi");
    win.click("BtnCreate");
    QCOMPARE(Shown(), QStringList {"info: '' is not a valid integer value"});
    QVERIFY(win.output().isEmpty());
}

void TextArtPageTest::noEffectChosenRendersStriking()
{
    Window win;
    win.chooseFont(kFace);
    win.type("EditSource", "Hi");
    win.box("CbBEffect")->setCurrentIndex(-1);
    win.click("BtnCreate");
    // Index -1 falls back to the effect that Rendered uses by default, EffectStriking. Such an
    // index can come from a settings file, as defaultsWithoutAFile shows.
    QCOMPARE(win.output(), Rendered("Hi"));
}

void TextArtPageTest::replacesTheOutput()
{
    Window win;
    win.chooseFont(kFace);
    win.setOutput({"old", "lines"});
    win.type("EditSource", "Hi");
    // While CBJoint is off, choosing an effect renders at once, so no click on BtnCreate is
    // needed.
    win.choose("CbBEffect", EffectFollow);
    QCOMPARE(win.output(), Rendered("Hi", EffectFollow));
    QVERIFY(Shown().isEmpty());
}

void TextArtPageTest::joinsVertically()
{
    Window win;
    win.chooseFont(kFace);
    win.click("CBJoint");
    QVERIFY(win.radio("RBV")->isEnabled());
    win.type("EditSource", "Hi");
    win.click("BtnCreate");
    // The line holding one blank is put before the art even when the box was empty. With 8 rows of
    // art the box has 9 lines after the first click and 18 after the second.
    QCOMPARE(win.output(), QStringList {" "} + Rendered("Hi"));
    win.click("BtnCreate");
    QCOMPARE(win.output(), QStringList {" "} + Rendered("Hi") + QStringList {" "} + Rendered("Hi"));
}

void TextArtPageTest::joinsHorizontallyWithPadding()
{
    Window win;
    win.chooseFont(kFace);
    win.click("CBJoint");
    win.click("RBH");
    QVERIFY(win.radio("RBH")->isChecked());
    QVERIFY(!win.radio("RBV")->isChecked());
    win.type("EditSource", "Hi");
    const QStringList rows = Rendered("Hi");
    // The three lines set below must be fewer than the rows of art, or the padding of missing
    // lines would go untested.
    QCOMPARE(rows.size(), 8);
    const QString twenty(20, 'x');
    win.setOutput({"a", twenty, "bc"});
    // The width is that of the longest line, here the middle one.
    QCOMPARE(win.page->GetOutputWidth(), 20);
    win.click("BtnCreate");
    // Existing lines are not padded to a common width: "a" gets one blank and then its row. Only
    // rows below the old text are filled out, to the old width of 20 plus the one blank, so row 3
    // starts after 21 blanks.
    QStringList expected {"a " + rows[0], twenty + " " + rows[1], "bc " + rows[2]};
    for (int i = 3; i < rows.size(); ++i)
        expected << QString(20, ' ') + " " + rows[i];
    QCOMPARE(win.output(), expected);
}

void TextArtPageTest::wordOfBlanksInEveryMode()
{
    Window win;
    win.chooseFont(kFace);
    win.type("EditSource", "   ");
    win.setOutput({"a", "bb"});
    win.click("BtnCreate");
    // Blanks are a word, not an empty one, so the page does replace the output, with no rows at
    // all.
    QVERIFY(win.output().isEmpty());

    win.setOutput({"a", "bb"});
    win.click("CBJoint");
    win.click("BtnCreate");
    // The word adds no rows, so a vertical join leaves just the separator line. One separator also
    // shows that the click on CBJoint did not render by itself.
    QCOMPARE(win.output(), (QStringList {"a", "bb", " "}));

    win.setOutput({"a", "bb"});
    win.click("RBH");
    win.click("BtnCreate");
    // A horizontal join still puts its one blank behind each old line, though there is no row to
    // follow it.
    QCOMPARE(win.output(), (QStringList {"a ", "bb "}));
    QVERIFY(Shown().isEmpty());
}

void TextArtPageTest::neitherDirectionLeavesTheOutput()
{
    QTemporaryDir dir;
    // Clicking can move the choice between the radio buttons but not clear both, so a file is used
    // to reach this state.
    IniFile ini(WriteIni(dir, "[TextArt]\nJoint=1\nHori=0\nVerti=0\n"));
    Window win;
    win.page->LoadSettings(ini);
    QVERIFY(!win.radio("RBH")->isChecked());
    QVERIFY(!win.radio("RBV")->isChecked());
    win.chooseFont(kFace);
    win.setOutput({"kept"});
    // The file has no Source, so loading put in the default word LOVE, and chooseFont gave a valid
    // size. The missing direction is therefore what keeps the output as it was.
    win.click("BtnCreate");
    QCOMPARE(win.output(), QStringList {"kept"});
    QVERIFY(Shown().isEmpty());
}

void TextArtPageTest::whileJoiningOnlyFontAndStartRender()
{
    Window win;
    win.chooseFont(kFace);
    win.type("EditSource", "Hi");
    win.click("CBJoint");
    // In join mode a rendering adds to the output. If effect, proportion and style rendered on
    // each change, as they do otherwise, trying them out would pile up copies.
    win.choose("CbBEffect", EffectCommon);
    win.click("CBConstrain");
    win.click("SBBold");
    QVERIFY(win.output().isEmpty());
    win.get<QToolButton>("SBBold")->setChecked(false);
    win.chooseFont(kFace);
    // One separator and one rendering prove that the font choice rendered exactly once, and with
    // the effect and proportion set silently before it.
    QCOMPARE(win.output(), QStringList {" "} + Rendered("Hi", EffectCommon, false));
}

void TextArtPageTest::fontChoiceSelectsTheFirstSize()
{
    Window win;
    win.chooseFont(kFace);
    QComboBox *sizes = win.box("CbBFontSize");
    QCOMPARE(sizes->count(), 16);
    QCOMPARE(sizes->itemText(15), QStringLiteral("72"));
    // Moves to the last size first, so the return to index 0 comes from the font handler and not
    // from the starting state. Choosing the same face again is enough to trigger it.
    win.choose("CbBFontSize", 15);
    win.chooseFont(kFace);
    QCOMPARE(sizes->currentIndex(), 0);
    QCOMPARE(sizes->currentText(), QStringLiteral("8"));
}

void TextArtPageTest::styleButtonsRenderAgain()
{
    Window win;
    win.chooseFont(kFace);
    win.type("EditSource", "Hi");
    win.click("SBItalic");
    QVERIFY(win.get<QToolButton>("SBItalic")->isChecked());
    QVERIFY(!win.get<QToolButton>("SBBold")->isChecked());
    // Filled in by hand because Rendered has no parameter for italic. The same object serves both
    // comparisons, with only Constrain changed in between.
    rTextInfo info;
    info.Source = "Hi";
    info.ForeGround = "@";
    info.BackGround = "I";
    info.FontName = kFace;
    info.FontSize = 8;
    info.Italic = true;
    info.Constrain = true;
    TTextToArt art(nullptr);
    art.SetPTextInfo(info);
    QCOMPARE(win.output(), art.OutPut());
    win.click("CBConstrain");
    info.Constrain = false;
    art.SetPTextInfo(info);
    QCOMPARE(win.output(), art.OutPut());
}

void TextArtPageTest::clearEmptiesOutputAndWord()
{
    Window win;
    win.chooseFont(kFace);
    win.type("EditSource", "Hi");
    win.click("BtnCreate");
    QVERIFY(!win.output().isEmpty());
    win.click("BtnClear");
    QVERIFY(win.output().isEmpty());
    QVERIFY(win.edit("EditSource")->text().isEmpty());
    QCOMPARE(win.edit("EditFor")->text(), QStringLiteral("@"));
    // The word went with the output, so a new start has nothing to render. The characters are
    // settings and stay.
    win.click("BtnCreate");
    QVERIFY(win.output().isEmpty());

    win.setOutput({"x"});
    win.edit("EditSource")->setText("w");
    win.memo()->setFocus();
    // The shortcut of PMITClear must do what the button does, including emptying the word, and it
    // must work while the output box has the focus.
    QTest::keyClick(win.memo(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(win.output().isEmpty());
    QVERIFY(win.edit("EditSource")->text().isEmpty());
}

void TextArtPageTest::copyAllAndCopySelection()
{
    Window win;
    win.setOutput({"ab", "cd"});
    // Emptied first so that text left by an earlier test cannot make the comparison pass.
    QGuiApplication::clipboard()->clear();
    win.click("BtnTextCopy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab\ncd"));
    // Copying the whole text must not leave it selected in the box.
    QVERIFY(!win.memo()->textCursor().hasSelection());

    QTextCursor cursor = win.memo()->textCursor();
    cursor.setPosition(1);
    // Positions count the line break as one character: a is 0, b is 1, the break is 2 and c is 3.
    // Selecting from 1 to 4 therefore takes b, the break and c.
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    win.memo()->setTextCursor(cursor);
    win.get<QAction>("PMITCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("b\nc"));
    win.get<QAction>("PMITSelectAll")->trigger();
    // Two letters, one separator and two letters make 5.
    QCOMPARE(win.memo()->textCursor().selectedText().size(), 5);
}

void TextArtPageTest::saveAsWritesEveryLineWithCrLf()
{
    QTemporaryDir dir;
    Window win;
    win.setOutput({"@@ @", QString::fromUtf8("\xC3\xA9"), "", "x"});
    // The answer has to be queued before the click, since the click runs the dialog. The name has
    // no extension, so the file checked below shows that the default one is added.
    FileDialog::QueueAnswer({true, dir.filePath("art"), 1});
    win.click("BtnSaveTextAs");
    const FileDialog::Request asked = FileDialog::LastRequest();
    QCOMPARE(asked.filters, QStringList {"Text Documents (*.txt)"});
    QCOMPARE(asked.defaultExt, QStringLiteral("txt"));
    QVERIFY(asked.overwritePrompt);
    QFile file(dir.filePath("art.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The last line ends with CR LF too, the empty line is kept, and the accented letter is
    // written as its two UTF-8 bytes with no byte order mark in front.
    QCOMPARE(file.readAll(), QByteArray("@@ @\r\n\xC3\xA9\r\n\r\nx\r\n"));

    // The pop-up item and its shortcut save too; the dialog starts on the last name.
    FileDialog::QueueAnswer({true, dir.filePath("again.txt"), 1});
    win.memo()->setFocus();
    QTest::keyClick(win.memo(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(FileDialog::LastRequest().fileName, dir.filePath("art.txt"));
    QVERIFY(QFile::exists(dir.filePath("again.txt")));
}

void TextArtPageTest::saveAsCancelledOrFailing()
{
    QTemporaryDir dir;
    Window win;
    win.setOutput({"x"});
    // The dialog count is compared with its earlier value, so dialogs shown by other tests do not
    // matter.
    const int before = FileDialog::DialogsShown();
    FileDialog::QueueAnswer({false, dir.filePath("no.txt"), 1});
    win.click("BtnSaveTextAs");
    QCOMPARE(FileDialog::DialogsShown(), before + 1);
    QVERIFY(!QFile::exists(dir.filePath("no.txt")));

    FileDialog::QueueAnswer({true, dir.filePath("missing/folder/x.txt"), 1});
    win.click("BtnSaveTextAs");
    // Read directly and not through Shown, which would reduce an error to "other: ". Exactly one
    // box also proves that cancelling above stayed silent.
    const QList<MessageBox::Shown> shown = MessageBox::TakeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().kind, MessageBox::Shown::Error);
    QVERIFY(shown.first().text.contains(QDir::toNativeSeparators(dir.filePath("missing/folder/x.txt"))));
}

void TextArtPageTest::typingLimitKeepsLoadedText()
{
    QTemporaryDir dir;
    IniFile ini(WriteIni(dir, "[TextArt]\nForeGround=ab\n"));
    Window win;
    win.page->LoadSettings(ini);
    QCOMPARE(win.edit("EditFor")->text(), QStringLiteral("ab"));
    win.edit("EditFor")->setFocus();
    // Puts the cursor behind the text with nothing selected, so a key would add a character and
    // not replace one.
    win.edit("EditFor")->end(false);
    QTest::keyClicks(win.edit("EditFor"), "c");
    QCOMPARE(win.edit("EditFor")->text(), QStringLiteral("ab"));
    // Backspace leaves "a", which fills the box again, so "cd" is refused. Text that is too long
    // may come from a file and be shortened, but not extended.
    QTest::keyClick(win.edit("EditFor"), Qt::Key_Backspace);
    QTest::keyClicks(win.edit("EditFor"), "cd");
    QCOMPARE(win.edit("EditFor")->text(), QStringLiteral("a"));

    win.type("EditBack", "xyz");
    QCOMPARE(win.edit("EditBack")->text(), QStringLiteral("x"));
}

// One character is one code point: a character beyond the 16-bit range is
// never cut in half, and what is typed or pasted is cut to fit.
void TextArtPageTest::typingLimitCountsCharacters_data()
{
    // One code point that takes two UTF-16 units. A limit counted in units would refuse it or
    // split it.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("committed"); // typed through the input method
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("a character of two units") << "" << smile << "" << smile;
    QTest::newRow("a second character after one") << smile << "x"
                                                  << "" << smile;
    QTest::newRow("a pair after a full box") << "@" << smile << ""
                                             << "@";
    QTest::newRow("a paste cut to one character") << ""
                                                  << ""
                                                  << "xyz"
                                                  << "x";
    QTest::newRow("a paste starting with a pair") << ""
                                                  << "" << smile + "b" << smile;
}

void TextArtPageTest::typingLimitCountsCharacters()
{
    QFETCH(QString, before);
    QFETCH(QString, committed);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    Window win;
    QLineEdit *edit = win.edit("EditFor");
    edit->setText(before);
    edit->setFocus();
    edit->end(false);
    // An input method event delivers the pair in one piece, whereas keyClicks works through a
    // string one unit at a time. An empty column skips its step.
    if (!committed.isEmpty()) {
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(edit, &event);
    }
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        edit->paste();
    }
    QCOMPARE(edit->text(), after);
}

// Tab moves on from the output box, as from every other stop of the page,
// rather than typing a tab into the output.
void TextArtPageTest::tabLeavesTheOutputBox()
{
    Window win;
    win.setOutput({"ab"});
    win.memo()->setFocus();
    QTest::keyClick(win.memo(), Qt::Key_Tab);
    QCOMPARE(win.output(), QStringList {"ab"});
    QVERIFY(QApplication::focusWidget() != win.memo());
}

// A no-break space in the output (a background character the user typed) is
// saved, copied and joined as itself, not as a blank.
void TextArtPageTest::outputKeepsNoBreakSpaces()
{
    const QString nbsp(QChar(0xA0));
    QTemporaryDir dir;
    Window win;
    win.setOutput({"@" + nbsp + "@"});
    FileDialog::QueueAnswer({true, dir.filePath("art.txt"), 1});
    win.click("BtnSaveTextAs");
    QFile file(dir.filePath("art.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // C2 A0 is the UTF-8 form of the no-break space; a plain blank would be the single byte 20.
    QCOMPARE(file.readAll(), QByteArray("@\xC2\xA0@\r\n"));

    win.click("BtnTextCopy");
    QCOMPARE(QGuiApplication::clipboard()->text(), "@" + nbsp + "@");

    win.chooseFont(kFace);
    win.type("EditSource", "Hi");
    win.click("CBJoint");
    win.click("BtnCreate");
    // Read from the document block, because output() goes through toPlainText, which would show a
    // blank here and hide a loss. The vertical join puts new lines below, so the old line is still
    // the first.
    QCOMPARE(win.memo()->document()->firstBlock().text(), "@" + nbsp + "@");
}

void TextArtPageTest::settingsRoundTripThroughAFreshPage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ASCII.ini");
    {
        // The inner block destroys this window and its IniFile before the file is read, so nothing
        // but the file can carry the settings over.
        Window win;
        win.chooseFont(kFace);
        win.choose("CbBFontSize", 3);
        win.click("SBItalic");
        win.click("SBBold");
        win.choose("CbBEffect", EffectLeftRight);
        win.click("CBConstrain");
        // The word is typed last among the settings that render, so the choices above it had an
        // empty word and did not draw anything.
        win.type("EditSource", "Word");
        win.type("EditFor", "#");
        win.type("EditBack", ".");
        win.click("CBJoint");
        win.click("RBH");
        IniFile ini(path);
        win.page->SaveSettings(ini);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList keys;
    // Collects what stands before the first = of a line. The section header has no = and drops
    // out. The comparison below fixes the order of the keys as well as their names.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.contains('='))
            keys << QString::fromUtf8(line.left(line.indexOf('=')));
    }
    QCOMPARE(keys,
             (QStringList {"FontName", "FontSize", "Italic", "Bold", "Effect", "Constrain", "Source", "ForeGround",
                           "BackGround", "Joint", "Hori", "Verti"}));

    Window fresh;
    IniFile ini(path);
    fresh.page->LoadSettings(ini);
    QCOMPARE(fresh.box("CbBFontName")->currentText(), kFace);
    // Choosing a font goes back to the first size, so loading has to apply the stored size after
    // the font. In the other order this would be 0.
    QCOMPARE(fresh.box("CbBFontSize")->currentIndex(), 3);
    QVERIFY(fresh.get<QToolButton>("SBItalic")->isChecked());
    QVERIFY(fresh.get<QToolButton>("SBBold")->isChecked());
    QCOMPARE(fresh.box("CbBEffect")->currentIndex(), int(EffectLeftRight));
    QVERIFY(!fresh.check("CBConstrain")->isChecked());
    QCOMPARE(fresh.edit("EditSource")->text(), QStringLiteral("Word"));
    QCOMPARE(fresh.edit("EditFor")->text(), QStringLiteral("#"));
    QCOMPARE(fresh.edit("EditBack")->text(), QStringLiteral("."));
    QVERIFY(fresh.check("CBJoint")->isChecked());
    QVERIFY(fresh.radio("RBH")->isChecked());
    QVERIFY(!fresh.radio("RBV")->isChecked());
    QVERIFY(fresh.radio("RBH")->isEnabled());
}

void TextArtPageTest::defaultsWithoutAFile()
{
    QTemporaryDir dir;
    Window win;
    IniFile ini(dir.filePath("none.ini"));
    win.page->LoadSettings(ini);
    QComboBox *fonts = win.box("CbBFontName");
    // Arial itself, or the family fontconfig puts in for it.
    QCOMPARE(QFontInfo(QFont(fonts->currentText())).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    QCOMPARE(win.box("CbBFontSize")->currentIndex(), 0);
    QCOMPARE(win.box("CbBEffect")->currentIndex(), 0);
    QVERIFY(win.check("CBConstrain")->isChecked());
    QCOMPARE(win.edit("EditSource")->text(), QStringLiteral("LOVE"));
    QCOMPARE(win.edit("EditFor")->text(), QStringLiteral("@"));
    QCOMPARE(win.edit("EditBack")->text(), QStringLiteral("I"));
    QVERIFY(!win.check("CBJoint")->isChecked());
    QVERIFY(win.radio("RBV")->isChecked());
    QVERIFY(!win.radio("RBV")->isEnabled());

    // A key that is present but empty gives an empty word, unlike a missing key, which gives LOVE.
    // The numbers match no entry, and the lists are then left without a choice instead of being
    // moved to the nearest one.
    IniFile empty(WriteIni(dir, "[TextArt]\nSource=\nEffect=9\nFontSize=99\n"));
    win.page->LoadSettings(empty);
    QVERIFY(win.edit("EditSource")->text().isEmpty());
    QCOMPARE(win.box("CbBEffect")->currentIndex(), -1);
    QCOMPARE(win.box("CbBFontSize")->currentIndex(), -1);
}

// The font is chosen, and its rendering runs, before the word is loaded.
void TextArtPageTest::loadRendersNothing()
{
    QTemporaryDir dir;
    // Constrain=0 differs from the starting state, so the check box really changes during the
    // load, and that must not render either.
    IniFile ini(WriteIni(dir, "[TextArt]\nSource=Hi\nConstrain=0\n"));
    Window win;
    win.page->LoadSettings(ini);
    QVERIFY(win.output().isEmpty());
    QVERIFY(Shown().isEmpty());
    // Shows that the loaded settings do render on request, so the empty output above was not
    // caused by a missing word or size.
    win.page->CreateTextArt();
    QVERIFY(!win.output().isEmpty());
}

void TextArtPageTest::directionsLoadAsOneGroup_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    // Hori is applied first and Verti second, and setting one radio button clears the other, so
    // vertical remains.
    QTest::newRow("both set: the last wins") << QByteArray("Hori=1\nVerti=1\n") << false << true;
    QTest::newRow("horizontal only") << QByteArray("Hori=1\nVerti=0\n") << true << false;
    QTest::newRow("vertical only") << QByteArray("Hori=0\nVerti=1\n") << false << true;
    // Needs the vertical button, which a new page has checked, to be cleared by the load.
    QTest::newRow("neither") << QByteArray("Hori=0\nVerti=0\n") << false << false;
}

void TextArtPageTest::directionsLoadAsOneGroup()
{
    QFETCH(QByteArray, keys);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QTemporaryDir dir;
    IniFile ini(WriteIni(dir, "[TextArt]\n" + keys));
    Window win;
    win.page->LoadSettings(ini);
    QCOMPARE(win.radio("RBH")->isChecked(), horizontal);
    QCOMPARE(win.radio("RBV")->isChecked(), vertical);
}

void TextArtPageTest::jointLoadEnablesTheDirections()
{
    QTemporaryDir dir;
    Window win;
    IniFile on(WriteIni(dir, "[TextArt]\nJoint=1\n"));
    win.page->LoadSettings(on);
    QVERIFY(win.check("CBJoint")->isChecked());
    QVERIFY(win.radio("RBH")->isEnabled());
    QVERIFY(win.radio("RBV")->isEnabled());
    // Overwrites the same ASCII.ini, which is fine because the first file has been loaded by now.
    // Loading Joint=0 must disable buttons that the first load enabled.
    IniFile off(WriteIni(dir, "[TextArt]\nJoint=0\n"));
    win.page->LoadSettings(off);
    QVERIFY(!win.radio("RBH")->isEnabled());
    QVERIFY(!win.radio("RBV")->isEnabled());
}

// The check box stands on the top edge of the direction group in the place
// of a caption: on the page's own colour, the frame line hidden behind it.
void TextArtPageTest::addToExistingStandsOnThePageColour()
{
    Window win;
    const QImage shot = win.tabs.grab().toImage();
    QCheckBox *joint = win.check("CBJoint");
    // Translates the check box into coordinates of the grabbed picture. They are used directly as
    // pixel positions, which holds at a device pixel ratio of 1.
    const QRect box(joint->mapTo(&win.tabs, QPoint(0, 0)), joint->size());
    const QGroupBox *group = win.get<QGroupBox>("GroupBox1");
    // Makes sure the check box really overlaps the group; standing clear of it, it would pass the
    // colour test without proving anything.
    QVERIFY(QRect(group->mapTo(&win.tabs, QPoint(0, 0)), group->size()).intersects(box));
    const QColor page = shot.pixelColor(box.center().x(), box.top() - 3); // nothing stands there

    // A plain check box of the same caption drawn on magenta: what stays
    // magenta is background, neither indicator nor caption.
    QCheckBox probe(joint->text());
    probe.setFont(joint->font());
    probe.resize(joint->size());
    QImage drawn(box.size(), QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    // DrawChildren alone leaves out the window background, so the magenta survives wherever the
    // style paints nothing. Same font and size keep the probe's pixels aligned with those of the
    // real box.
    probe.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    int background = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) == QColor(Qt::magenta)) {
                ++background;
                // Pixel (x, y) of the probe lies at the box's top left corner plus (x, y) in the
                // picture. A frame line running behind the check box would show here as a
                // different colour.
                QCOMPARE(shot.pixelColor(box.topLeft() + QPoint(x, y)), page);
            }
    // Guards against a pass with hardly any pixels compared: a box of 100 by 20, for example,
    // needs more than 1000 background pixels.
    QVERIFY(background > box.width() * box.height() / 2);
}

void TextArtPageTest::shiftEnterBreaksTheLineEverywhere_data()
{
    // The word selects the branch in the test; "join" is the one handled by the final else.
    QTest::addColumn<QString>("use");
    QTest::newRow("Save As") << "save";
    QTest::newRow("Copy all") << "copy";
    QTest::newRow("output width") << "width";
    QTest::newRow("horizontal join") << "join";
}

// Shift+Enter puts a line separator (U+2028) into the box, which shows it as
// a new line; the page reads it as one wherever it takes the output's lines.
void TextArtPageTest::shiftEnterBreaksTheLineEverywhere()
{
    QFETCH(QString, use);
    QTemporaryDir dir;
    Window win;
    win.memo()->setFocus();
    QTest::keyClicks(win.memo(), "ab");
    QTest::keyClick(win.memo(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(win.memo(), "cd");
    // toRawText keeps the separator as it is. toPlainText would already give a line break, and the
    // test could not tell whether the special character was there.
    QCOMPARE(win.memo()->document()->toRawText(), QString("ab") + QChar(QChar::LineSeparator) + "cd");

    if (use == "save") {
        FileDialog::QueueAnswer({true, dir.filePath("art.txt"), 1});
        win.click("BtnSaveTextAs");
        QFile file(dir.filePath("art.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("ab\r\ncd\r\n"));
    } else if (use == "copy") {
        QGuiApplication::clipboard()->clear();
        win.click("BtnTextCopy");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab\ncd"));
    } else if (use == "width") {
        // Taken as one line the text would be 5 wide; read as two lines it is 2.
        QCOMPARE(win.page->GetOutputWidth(), 2);
    } else {
        win.chooseFont(kFace);
        win.click("CBJoint");
        win.click("RBH");
        win.type("EditSource", "Hi");
        win.click("BtnCreate");
        const QStringList rows = Rendered("Hi");
        // The two halves take a row each. Below them come the old width of 2 and the one joining
        // blank, which makes the three blanks in front of the remaining rows.
        QStringList expected {"ab " + rows[0], "cd " + rows[1]};
        for (int i = 2; i < rows.size(); ++i)
            expected << "   " + rows[i];
        QCOMPARE(win.output(), expected);
    }
}

// Supplies main with a QApplication, which the widgets need. The moc output is included at the end
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TextArtPageTest)
#include "TextArtPageTest.moc"
