#include "textart/ui/TextArtPage.h"

#include "ui_TextArtPage.h"

#include "platform/FontLists.h"
#include "platform/GlmError.h"
#include "platform/IniFile.h"
#include "platform/IntegerText.h"
#include "platform/TextLines.h"
#include "platform/ui/ComboItems.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SaveDlgText.h"
#include "textart/OutputText.h"
#include "textart/TTextToArt.h"
#include "textart/TextArtOptions.h"
#include "textart/ui/TypingLimit.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTextDocument>
#include <new>

namespace {

QFont PixelFont(const QString &family, int pixels, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// True when the state changed, which is when a check box's click handler runs.
bool SetTicked(QCheckBox *box, bool ticked)
{
    // setChecked emits no clicked signal, so a caller that gets true has to run the box's handler
    // itself.
    if (box->isChecked() == ticked)
        return false;
    box->setChecked(ticked);
    return true;
}
} // namespace

TextArtPage::TextArtPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TextArtPage>())
{
    // The order matters: setupUi creates the widgets the next two calls use, and SetUpControls
    // builds the menu that the context menu handler opens.
    ui->setupUi(this);
    SetUpControls();
    ConnectControls();
}

TextArtPage::~TextArtPage() = default;

void TextArtPage::SetUpControls()
{
    ui->SBItalic->setFont(PixelFont(QStringLiteral("Courier"), 16, true, true));
    ui->SBBold->setFont(PixelFont(QStringLiteral("Courier"), 16, true, false));
    ui->MemoOutput->setFont(PixelFont(QStringLiteral("Courier New"), 12, false, false));
    mForeLimit = new TypingLimit(ui->EditFor, 1);
    mBackLimit = new TypingLimit(ui->EditBack, 1);
    // One exclusive group whose exclusivity SetChecked lifts to clear a button.
    // "Add to existing" stands in the place of the direction group's caption:
    // the group's frame leaves a gap for it, so it stands on the page itself.
    ui->GroupBox1->setMask(QRegion(ui->GroupBox1->rect()) - ui->CBJoint->geometry().translated(-ui->GroupBox1->pos()));
    mDirection = new QButtonGroup(this);
    mDirection->addButton(ui->RBH);
    mDirection->addButton(ui->RBV);
    PMText = new QMenu(this);
    PMText->setObjectName(QStringLiteral("PMText"));
    PMText->addActions({ui->PMITSelectAll, ui->PMITCopy, ui->PMITClear, ui->N1, ui->PMITSaveAs});
    // The shortcuts act while the output box has the focus.
    ui->MemoOutput->addActions(PMText->actions());
}

// Choices and clicks only: the program's own settings of a selection, a
// pressed state or a text run no handler.
void TextArtPage::ConnectControls()
{
    connect(ui->CbBFontName, &QComboBox::activated, this, &TextArtPage::CbBFontNameSelect);
    connect(ui->CbBFontSize, &QComboBox::activated, this, &TextArtPage::BtnCreateClick);
    connect(ui->CbBEffect, &QComboBox::activated, this, &TextArtPage::BtnCreateClick);
    connect(ui->SBItalic, &QToolButton::clicked, this, &TextArtPage::BtnCreateClick);
    connect(ui->SBBold, &QToolButton::clicked, this, &TextArtPage::BtnCreateClick);
    connect(ui->CBConstrain, &QCheckBox::clicked, this, &TextArtPage::BtnCreateClick);
    connect(ui->CBJoint, &QCheckBox::clicked, this, &TextArtPage::CBJointClick);
    connect(ui->BtnCreate, &QPushButton::clicked, this, &TextArtPage::CreateTextArt);
    connect(ui->BtnTextCopy, &QPushButton::clicked, this, &TextArtPage::BtnTextCopyClick);
    connect(ui->BtnSaveTextAs, &QPushButton::clicked, this, &TextArtPage::SaveTextArt);
    connect(ui->BtnClear, &QPushButton::clicked, this, &TextArtPage::BtnClearClick);
    connect(ui->PMITSelectAll, &QAction::triggered, this, &TextArtPage::PMITSelectAllClick);
    connect(ui->PMITCopy, &QAction::triggered, this, &TextArtPage::PMITCopyClick);
    connect(ui->PMITClear, &QAction::triggered, this, &TextArtPage::BtnClearClick);
    connect(ui->PMITSaveAs, &QAction::triggered, this, &TextArtPage::SaveTextArt);
    connect(ui->MemoOutput, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PMText->popup(ui->MemoOutput->viewport()->mapToGlobal(pos)); });
}

void TextArtPage::FillFontList()
{
    ui->CbBFontName->clear();
    ui->CbBFontName->addItems(GetAllFonts());
    // Adding items to an empty combo box can select the first one, so the selection is cleared
    // last.
    ui->CbBFontName->setCurrentIndex(-1);
}

void TextArtPage::LoadSettings(IniFile &ini)
{
    TextArtOptions options;
    options.Load(ini, FindDefaultFontIndex(QStringLiteral("Arial"), ComboItems(ui->CbBFontName)));
    SetOptions(options);
}

void TextArtPage::SaveSettings(IniFile &ini)
{
    Options().Save(ini);
}

TextArtOptions TextArtPage::Options() const
{
    TextArtOptions options;
    options.FontIndex = ui->CbBFontName->currentIndex();
    options.FontSizeIndex = ui->CbBFontSize->currentIndex();
    options.Italic = ui->SBItalic->isChecked();
    options.Bold = ui->SBBold->isChecked();
    options.EffectIndex = ui->CbBEffect->currentIndex();
    options.Constrain = ui->CBConstrain->isChecked();
    options.Source = ui->EditSource->text();
    options.ForeGround = ui->EditFor->text();
    options.BackGround = ui->EditBack->text();
    options.Joint = ui->CBJoint->isChecked();
    options.Hori = ui->RBH->isChecked();
    options.Verti = ui->RBV->isChecked();
    return options;
}

// In row order, with what the settings load sets off: the font's size list
// is refilled before its size is chosen, and a change of a check box's state
// runs its click handler. The renderings this starts find the word still
// empty at start-up, as it is set later.
void TextArtPage::SetOptions(const TextArtOptions &options)
{
    SelectComboIndex(ui->CbBFontName, options.FontIndex);
    CbBFontNameSelect();
    SelectComboIndex(ui->CbBFontSize, options.FontSizeIndex);
    ui->SBItalic->setChecked(options.Italic);
    ui->SBBold->setChecked(options.Bold);
    SelectComboIndex(ui->CbBEffect, options.EffectIndex);
    if (SetTicked(ui->CBConstrain, options.Constrain))
        BtnCreateClick();
    ui->EditSource->setText(options.Source);
    mForeLimit->SetText(options.ForeGround);
    mBackLimit->SetText(options.BackGround);
    if (SetTicked(ui->CBJoint, options.Joint))
        CBJointClick();
    SetChecked(ui->RBH, options.Hori);
    SetChecked(ui->RBV, options.Verti);
}

// Choosing one direction clears the other; clearing one leaves the other,
// so both can end up clear.
void TextArtPage::SetChecked(QRadioButton *button, bool checked)
{
    if (checked) {
        button->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // this one call and then restored, or later clicks would no longer clear the other button.
    mDirection->setExclusive(false);
    button->setChecked(false);
    mDirection->setExclusive(true);
}

int TextArtPage::GetOutputWidth() const
{
    return ::GetOutputWidth(OutputLines());
}

void TextArtPage::CreateTextArt()
{
    // Checking, reading the size and drawing can all throw. Each happens before
    // PutRenderingIntoOutput, so after such a failure the box keeps its former text, and the
    // handlers below keep these errors out of Qt's event loop.
    try {
        // The characters are checked before the word, so a blank field is reported even when there
        // is nothing to draw.
        CheckCharConfig();
        if (ui->EditSource->text().isEmpty())
            return;
        const rTextInfo info = TextInfoFromControls();
        TTextToArt art(window());
        art.SetPTextInfo(info);
        // OutPut() returns a reference to rows owned by art, which ends with this block, so the
        // page keeps them in its own member.
        mHiddenMemo = art.OutPut();
        PutRenderingIntoOutput();
    } catch (const GlmError &error) {
        MessageBox::ShowInformation(this, error.message());
    } catch (const std::bad_alloc &) {
        MessageBox::ShowInformation(this, QStringLiteral("Out of memory"));
    }
}

void TextArtPage::CheckCharConfig()
{
    // The first failing check throws, so with both fields blank only the foreground message
    // appears. The background is required for every effect, including those that do not draw with
    // it.
    CheckCharField(ui->EditFor, QStringLiteral("Please fill foreground!"));
    CheckCharField(ui->EditBack, QStringLiteral("Please fill background"));
}

// The focus moves only while the page is shown; the failure is the same.
void TextArtPage::CheckCharField(QLineEdit *edit, const QString &message)
{
    if (!IsBlankCharText(edit->text()))
        return;
    if (edit->isVisible() && edit->isEnabled())
        edit->setFocus();
    throw GlmError(message);
}

rTextInfo TextArtPage::TextInfoFromControls() const
{
    rTextInfo info;
    info.Source = ui->EditSource->text();
    info.ForeGround = ui->EditFor->text();
    info.BackGround = ui->EditBack->text();
    info.FontName = ui->CbBFontName->currentIndex() < 0 ? QString() : ui->CbBFontName->currentText();
    info.FontSize = Int32FromText(ui->CbBFontSize->currentText());
    info.Italic = ui->SBItalic->isChecked();
    info.Bold = ui->SBBold->isChecked();
    info.Effect = EffectFromIndex(ui->CbBEffect->currentIndex());
    info.Constrain = ui->CBConstrain->isChecked();
    return info;
}

// Vertical is looked at first; with neither direction chosen (only the
// settings file can leave it so) the output stays.
void TextArtPage::PutRenderingIntoOutput()
{
    // Without CBJoint the new rows replace everything. With it, 3 existing lines and a rendering
    // of 10 rows give 14 lines vertically (3 + 1 + 10) or 10 lines horizontally. An empty box is
    // joined the same way, so the result then starts with a blank line or a blank column.
    if (!ui->CBJoint->isChecked())
        SetOutputLines(mHiddenMemo);
    else if (ui->RBV->isChecked())
        SetOutputLines(JoinVertically(OutputLines(), mHiddenMemo));
    else if (ui->RBH->isChecked())
        SetOutputLines(JoinHorizontally(OutputLines(), mHiddenMemo));
}

// The text as it stands: the plain-text reading would turn no-break spaces
// into blanks.
QString TextArtPage::OutputText() const
{
    return WithPlainLineBreaks(ui->MemoOutput->document()->toRawText());
}

QStringList TextArtPage::OutputLines() const
{
    return LinesOfText(OutputText());
}

void TextArtPage::SetOutputLines(const QStringList &lines)
{
    ui->MemoOutput->setPlainText(lines.join(QLatin1Char('\n')));
}

// Renders only while "Add to existing" is clear.
void TextArtPage::BtnCreateClick()
{
    if (!ui->CBJoint->isChecked())
        CreateTextArt();
}

// Renders even while "Add to existing" is ticked, joining the new rows.
void TextArtPage::CbBFontNameSelect()
{
    ui->CbBFontSize->clear();
    ui->CbBFontSize->addItems(FillFontSizes(ui->CbBFontName->currentText()));
    // Setting the index from code does not emit activated, so the rendering is started explicitly,
    // once, after the size list is complete.
    ui->CbBFontSize->setCurrentIndex(0);
    CreateTextArt();
}

void TextArtPage::CBJointClick()
{
    // The direction matters just while joining; disabling the buttons keeps their checked state
    // for the next time.
    ui->RBH->setEnabled(ui->CBJoint->isChecked());
    ui->RBV->setEnabled(ui->CBJoint->isChecked());
}

void TextArtPage::BtnClearClick()
{
    ui->MemoOutput->clear();
    // With the word gone too, a later option change finds nothing to render and the box stays
    // empty.
    ui->EditSource->clear();
}

void TextArtPage::PMITSelectAllClick()
{
    ui->MemoOutput->selectAll();
}

void TextArtPage::PMITCopyClick()
{
    ui->MemoOutput->copy();
}

// The selection stays as it is.
void TextArtPage::BtnTextCopyClick()
{
    QGuiApplication::clipboard()->setText(OutputText());
}

void TextArtPage::SaveTextArt()
{
    // Saves what the box holds, joined renderings included, not just the latest rows in
    // mHiddenMemo.
    SaveDlgText::SaveLines(this, OutputLines());
}
