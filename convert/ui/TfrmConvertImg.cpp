#include "convert/ui/TfrmConvertImg.h"

#include "convert/CanvasScrollBars.h"
#include "convert/CharStream.h"
#include "convert/DrawingCanvas.h"
#include "convert/HtmlPage.h"
#include "convert/ImageOutput.h"
#include "convert/ListCodes.h"
#include "convert/ResizeRules.h"
#include "convert/RowTextLayout.h"
#include "convert/RtfDocument.h"
#include "convert/RtfTextFiller.h"
#include "convert/RtfWriter.h"
#include "convert/SaveOutput.h"
#include "convert/ScaleBitmap.h"
#include "convert/TextOutput.h"
#include "convert/ui/DrawingView.h"
#include "convert/ui/TfrmProcessing.h"
#include "platform/AppPath.h"
#include "platform/BmpFile.h"
#include "platform/DesktopWallpaper.h"
#include "platform/GlmError.h"
#include "platform/IniFile.h"
#include "platform/IntegerText.h"
#include "platform/TextFile.h"
#include "platform/ui/ComboItems.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/GuardedHandler.h"
#include "ui_TfrmConvertImg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
const QString kSection = QStringLiteral("ConvertImage");
const QString kWindowMax = QStringLiteral("WindowMax");

// Rows filled between two turns of the event loop, at most about this long.
constexpr int kRtfRowsAtOnce = 2;
constexpr qint64 kRtfSliceMs = 20;
// How long the rendering itself fills, so that the page opens on full rows.
constexpr qint64 kRtfFirstScreenMs = 60;

// Sets a list's items and selection without running its handlers; an
// index outside the items selects nothing.
void SetItemsAndIndex(QComboBox *box, const QStringList &items, int index)
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    SelectComboIndex(box, index);
}

void SetIndex(QComboBox *box, int index)
{
    const QSignalBlocker block(box);
    SelectComboIndex(box, index);
}

void SetPressed(QAbstractButton *button, bool pressed)
{
    const QSignalBlocker block(button);
    button->setChecked(pressed);
}

// The save dialog's file types and default extension of each output format.
FileDialog::Request SaveRequest(OutputFormat outputFmt)
{
    FileDialog::Request request;
    request.title = QStringLiteral("Save As");
    request.overwritePrompt = true;
    switch (outputFmt) {
    case OutputFormat::Html: request.filters = {QStringLiteral("Web page, HTML file (*.html)")}; break;
    case OutputFormat::Image:
        request.filters = {QStringLiteral("JPEG Image (*.jpg)"), QStringLiteral("Gif Image (*.gif)"),
                           QStringLiteral("BMP Image (*.bmp)")};
        break;
    case OutputFormat::Rtf:
        request.filters = {QStringLiteral("Rich Text Format (*.rtf)")};
        request.defaultExt = QStringLiteral("rtf");
        break;
    case OutputFormat::Text:
        request.filters = {QStringLiteral("Text Document (*.txt)")};
        request.defaultExt = QStringLiteral("txt");
        break;
    }
    return request;
}

ScrollBarState StateOf(const QScrollBar *bar)
{
    return {bar->isEnabled(), bar->maximum(), bar->value()};
}

// A lower maximum pulls the position down, which moves the drawing through
// the bar's change handler like any other change.
void Apply(const ScrollBarState &state, QScrollBar *bar)
{
    bar->setEnabled(state.Enabled);
    // Comes before the value, because a scroll bar clamps its value to the current maximum: going
    // from maximum 50 to 200 with position 120 would otherwise stop at 50.
    bar->setMaximum(state.Maximum);
    bar->setValue(state.Position);
}
} // namespace

TfrmConvertImg::TfrmConvertImg(QWidget *owner, IniFile *ini)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmConvertImg>()), mIni(ini), mRtf(std::make_unique<RtfDocument>()),
      mCanvas(std::make_unique<DrawingCanvas>())
{
    ui->setupUi(this);
    KeepPanelAsMainOptions();
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    ui->BtnDesk->setVisible(false);
    ui->ImgDraw->lower();
    // Read-only, yet the keys move and select as in any text box.
    ui->ReRtf->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // These handlers can fail; their errors end in the error box, inside the slot.
    const auto guarded = [this](void (TfrmConvertImg::*handler)()) {
        return [this, handler] { RunGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(ui->BtnReCreate, &QAbstractButton::clicked, this, guarded(&TfrmConvertImg::ReCreate));
    connect(ui->Button1, &QAbstractButton::clicked, this, guarded(&TfrmConvertImg::Button1Click));
    connect(ui->BtnDesk, &QAbstractButton::clicked, this, guarded(&TfrmConvertImg::BtnDeskClick));
    connect(ui->BtnClose, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(ui->SBarCanvasLeft, &QScrollBar::valueChanged, this, &TfrmConvertImg::SBarCanvasLeftChange);
    connect(ui->SBarCanvasBottom, &QScrollBar::valueChanged, this, &TfrmConvertImg::SBarCanvasBottomChange);
    // The first rendering runs while the window is hidden: lay it out now.
    layout()->activate();
    FormCreate();
}

TfrmConvertImg::~TfrmConvertImg()
{
    // Clears the shared frmProcessing pointer too, so it does not outlive the progress window it
    // names.
    ReleaseProgress();
}

void TfrmConvertImg::FormCreate()
{
    if (mIni && mIni->ReadBool(kSection, kWindowMax, false))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmConvertImg::FormClose()
{
    if (mIni)
        mIni->WriteBool(kSection, kWindowMax, isMaximized());
}

void TfrmConvertImg::done(int result)
{
    // A settings file that cannot be written must not keep the editor open:
    // the error is shown and the window closes all the same.
    RunGuarded(this, [this] { FormClose(); });
    QDialog::done(result);
}

void TfrmConvertImg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TfrmConvertImg::FormResize()
{
    UpdateScrollBars();
}

void TfrmConvertImg::SetPImgInfo(const rImgInfo &info)
{
    // Copies the options but just the pointer to the picture, not its pixels.
    FImgInfo = info;
}

const Bitmap24 &TfrmConvertImg::SourcePicture() const
{
    // The method returns a reference, so the empty picture needs a lifetime beyond the call.
    static const Bitmap24 none;
    return FImgInfo.Bitmap ? *FImgInfo.Bitmap : none;
}

void TfrmConvertImg::CreateArt(const rImgInfo &info)
{
    SetPImgInfo(info);
    ShowPreview();
    SelectOutputPage();
    EnableRecreateControls();
    LoadOptionsFromMain();
    // A deep copy, because text output grays and inverts the picture in place and ReCreate needs
    // the source unchanged.
    Bitmap24 work = SourcePicture().copy();
    // ReCreate does not repeat this step; TakeOptionsFromPanel leaves CharMode and CustomChar as
    // they are.
    LoadCharSet();
    RenderArt(work);
}

void TfrmConvertImg::ShowPreview()
{
    const Bitmap24 &picture = SourcePicture();
    if (picture.isNull()) {
        ui->ImgPreview->clear();
        return;
    }
    // Enlarges a small picture as well, unlike the preview on the main page.
    const QImage fitted = picture.scaled(ui->ImgPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ui->ImgPreview->setPixmap(QPixmap::fromImage(fitted));
}

void TfrmConvertImg::SelectOutputPage()
{
    QWidget *const pages[] = {ui->TsHtml, ui->TsImage, ui->TsRtf, ui->TSText};
    // A code of no format (a record filled by hand) leaves the page shown.
    const auto page = static_cast<std::size_t>(FImgInfo.OutputFmt);
    if (page < std::size(pages))
        ui->PageControlMain->setCurrentWidget(pages[page]);
    // Hidden still: give the page its size now, before the first drawing is
    // measured against it.
    ui->PageControlMain->layout()->invalidate();
    ui->PageControlMain->layout()->activate();
}

void TfrmConvertImg::EnableRecreateControls()
{
    QList<QWidget *> off;
    switch (FImgInfo.OutputFmt) {
    case OutputFormat::Html: off = {ui->LabelGray, ui->CbBGrayLevel}; break;
    case OutputFormat::Image:
        off = {ui->LabelGray, ui->CbBGrayLevel};
        ui->BtnDesk->setVisible(true);
        break;
    case OutputFormat::Rtf: off = {ui->Label3, ui->LabelGray, ui->CbBGrayLevel, ui->CBLineHeight}; break;
    case OutputFormat::Text:
        off = {ui->LabelFontName, ui->CbBFontName, ui->LabelFontSize, ui->CbBFontSize,
               ui->SBItalic,      ui->SBBold,      ui->Label3,        ui->CBLineHeight};
        break;
    }
    for (QWidget *control : off)
        control->setEnabled(false);
}

void TfrmConvertImg::SetMainOptions(const ConvertOptions &options, const QStringList &fontNames,
                                    const QStringList &fontSizes)
{
    mMainOptions = options;
    mMainFontNames = fontNames;
    mMainFontSizes = fontSizes;
}

// Until a page hands its options over, the panel starts from its own.
void TfrmConvertImg::KeepPanelAsMainOptions()
{
    mMainFontNames = ComboItems(ui->CbBFontName);
    mMainFontSizes = ComboItems(ui->CbBFontSize);
    ReadPanelChoices(mMainOptions);
}

void TfrmConvertImg::ReadPanelChoices(ConvertOptions &options) const
{
    options.FontIndex = ui->CbBFontName->currentIndex();
    options.FontSizeIndex = ui->CbBFontSize->currentIndex();
    options.Italic = ui->SBItalic->isChecked();
    options.Bold = ui->SBBold->isChecked();
    options.LineHeightIndex = ui->CBLineHeight->currentIndex();
}

void TfrmConvertImg::LoadOptionsFromMain()
{
    SetItemsAndIndex(ui->CbBFontName, mMainFontNames, mMainOptions.FontIndex);
    SetItemsAndIndex(ui->CbBFontSize, mMainFontSizes, mMainOptions.FontSizeIndex);
    SetPressed(ui->SBItalic, mMainOptions.Italic);
    SetPressed(ui->SBBold, mMainOptions.Bold);
    SetIndex(ui->CBLineHeight, mMainOptions.LineHeightIndex);
}

void TfrmConvertImg::SaveOptionsToMain()
{
    ReadPanelChoices(mMainOptions);
    emit MainOptionsChanged(mMainOptions);
}

void TfrmConvertImg::LoadCharSet()
{
    ::LoadCharSet(FImgInfo);
}

void TfrmConvertImg::ReCreate()
{
    // Rendering lets events through at each progress step, so an enabled button could start a
    // second rendering inside the first.
    ui->BtnReCreate->setEnabled(false);
    const auto enableAgain = qScopeGuard([this] { ui->BtnReCreate->setEnabled(true); });
    // The slider counts tenths: 10 keeps the size, and 15 turns a width of 200 into 300.
    const double factor = ui->TBImgSize->value() / 10.0;
    // Always from the handed-over picture, so sizes never compound.
    Bitmap24 work = ScaleBitmap(SourcePicture(), factor);
    // Must precede RenderArt, which takes font and line height from FImgInfo.
    TakeOptionsFromPanel();
    RenderArt(work);
    // Skipped when rendering throws, so the main page then keeps its former options.
    SaveOptionsToMain();
}

// Taken whether or not the controls are enabled: the output ignores what it
// does not use.
void TfrmConvertImg::TakeOptionsFromPanel()
{
    FImgInfo.FontName = ui->CbBFontName->currentText();
    FImgInfo.FontSize = Int32FromText(ui->CbBFontSize->currentText());
    FImgInfo.Italic = ui->SBItalic->isChecked();
    FImgInfo.Bold = ui->SBBold->isChecked();
    FImgInfo.LineHeight = LineHeightFromItemText(ui->CBLineHeight->currentText());
}

void TfrmConvertImg::RenderArt(Bitmap24 &picture)
{
    SetOutputFont();
    ShowProgress(picture.height());
    const auto release = qScopeGuard([this] { ReleaseProgress(); });
    switch (FImgInfo.OutputFmt) {
    case OutputFormat::Html: ShowHtmlOutput(picture); break;
    case OutputFormat::Image: ShowImageOutput(picture); break;
    case OutputFormat::Rtf: ShowRtfOutput(picture); break;
    case OutputFormat::Text: ShowTextOutput(picture); break;
    }
}

void TfrmConvertImg::SetOutputFont()
{
    QFont richEditFont = ui->ReRtf->font();
    ::SetOutputFont(*mCanvas, richEditFont, FImgInfo);
    // Leaves the box alone when nothing changed, which spares it a new layout.
    if (richEditFont != ui->ReRtf->font())
        ui->ReRtf->setFont(richEditFont);
}

void TfrmConvertImg::ShowProgress(int rows)
{
    mProcessing = new TfrmProcessing(this);
    mProcessing->show();
    mProcessing->CentreOn(parentWidget());
    mProcessing->SetProgressMax(rows);
}

void TfrmConvertImg::ReleaseProgress()
{
    delete mProcessing.data();
}

void TfrmConvertImg::ProgressStep()
{
    QCoreApplication::processEvents();
    if (mProcessing)
        mProcessing->StepProgress();
}

void TfrmConvertImg::ShowHtmlOutput(const Bitmap24 &picture)
{
    const QString page = BuildHtmlOutput(picture, FImgInfo, [this] { ProgressStep(); });
    FHtmlFile = page;
    LoadHtmlPage(page);
}

// A page shown while it loads is laid out again at every step it grows, so
// the view stays hidden until the page is whole; meanwhile the event loop
// turns and the progress window follows the load.
void TfrmConvertImg::LoadHtmlPage(const QString &page)
{
    QWebEngineView *view = ui->WBShowHtml;
    view->hide();
    QEventLoop loading;
    const QMetaObject::Connection progress = connect(view, &QWebEngineView::loadProgress, this, [this](int percent) {
        if (mProcessing)
            mProcessing->ShowLoadProgress(percent);
    });
    const QMetaObject::Connection finished = connect(view, &QWebEngineView::loadFinished, &loading, &QEventLoop::quit);
    const QMetaObject::Connection ended =
        connect(view->page(), &QWebEnginePage::renderProcessTerminated, &loading, &QEventLoop::quit);
    view->load(QUrl::fromLocalFile(page));
    loading.exec();
    disconnect(progress);
    disconnect(finished);
    disconnect(ended);
    view->show();
}

void TfrmConvertImg::ShowTextOutput(Bitmap24 &picture)
{
    mTextLines = BuildTextOutput(picture, FImgInfo, ui->CbBGrayLevel->currentIndex(), [this] { ProgressStep(); });
    ui->MemoTextShow->setPlainText(mTextLines.join(QLatin1Char('\n')));
}

void TfrmConvertImg::ShowRtfOutput(const Bitmap24 &picture)
{
    // A fill still running reads the model about to be replaced.
    mRtfFill.reset();
    *mRtf = BuildRtfOutput(picture, FImgInfo, [this] { ProgressStep(); });
    ApplyRtfFont();
}

// The page shows a document of its own, filled a slice of rows at a time
// with the event loop turning between slices: the first screen before the
// rendering ends, the rest once the window is up. Its layout places each row
// without laying out the others, so only the rows in view are laid out.
void TfrmConvertImg::ApplyRtfFont()
{
    mRtfFill.reset();
    auto *doc = new QTextDocument(ui->ReRtf);
    doc->setUndoRedoEnabled(false);
    mRtfFill = std::make_unique<RtfTextFiller>(*doc, *mRtf, RtfDocumentFont(*mRtf));
    doc->setDocumentLayout(new RowTextLayout(doc, static_cast<int>(mRtf->Rows.size()) + 1));
    // Rows in before the view's cursor is made: rows added after it then
    // leave it, and the view, at the top. The replaced document is deleted
    // with it when the view owns it.
    QElapsedTimer first;
    first.start();
    FillRtfSlice();
    ui->ReRtf->setDocument(doc);
    while (first.elapsed() < kRtfFirstScreenMs && FillRtfSlice())
        QCoreApplication::processEvents();
    if (mRtfFill)
        QTimer::singleShot(0, this, &TfrmConvertImg::FillRtfLater);
}

// One slice of the rows; false once the document is whole.
bool TfrmConvertImg::FillRtfSlice()
{
    if (!mRtfFill)
        return false;
    QElapsedTimer slice;
    slice.start();
    while (slice.elapsed() < kRtfSliceMs) {
        if (!mRtfFill->FillRows(kRtfRowsAtOnce)) {
            mRtfFill.reset();
            return false;
        }
    }
    return true;
}

void TfrmConvertImg::FillRtfLater()
{
    if (FillRtfSlice())
        QTimer::singleShot(0, this, &TfrmConvertImg::FillRtfLater);
}

void TfrmConvertImg::ShowImageOutput(const Bitmap24 &picture)
{
    // One drawing in memory: the last one goes before the next is made.
    ui->ImgDraw->SetDrawing(QImage());
    ui->ImgDraw->SetDrawing(DrawImageOutput(*mCanvas, picture, FImgInfo, [this] { ProgressStep(); }));
    UpdateScrollBars();
}

void TfrmConvertImg::UpdateScrollBars()
{
    // The bottom bar stands for the horizontal direction and the left bar for the vertical one.
    // Both states are computed together before either is applied, so the handlers run by the first
    // cannot affect the second.
    CanvasScrollBars bars {StateOf(ui->SBarCanvasBottom), StateOf(ui->SBarCanvasLeft)};
    bars = ::UpdateScrollBars(bars, ui->TsImage->size(), ui->ImgDraw->size());
    Apply(bars.Bottom, ui->SBarCanvasBottom);
    Apply(bars.Left, ui->SBarCanvasLeft);
}

// The memo's lines as the user left them, each empty row of an unedited
// output among them.
QStringList TfrmConvertImg::MemoLines() const
{
    return TextLinesToSave(ui->MemoTextShow->toPlainText(), mTextLines);
}

void TfrmConvertImg::SBarCanvasLeftChange()
{
    // Scrolling down moves the drawing up: position 40 puts its top at -40. The horizontal offset
    // belongs to the other bar and is kept.
    ui->ImgDraw->move(ui->ImgDraw->x(), -ui->SBarCanvasLeft->value());
}

void TfrmConvertImg::SBarCanvasBottomChange()
{
    ui->ImgDraw->move(-ui->SBarCanvasBottom->value(), ui->ImgDraw->y());
}

void TfrmConvertImg::Button1Click()
{
    FileDialog::Request request = SaveRequest(FImgInfo.OutputFmt);
    request.fileName = mSaveName;
    request.filterIndex = mSaveFilterIndex;
    const FileDialog::Result answer = FileDialog::Save(this, request);
    if (!answer.accepted)
        return;
    // Remembered before the saving, so the next dialog offers this name and type even if the write
    // fails.
    mSaveName = answer.fileName;
    mSaveFilterIndex = answer.filterIndex;
    SaveOutputAs(answer.fileName, answer.filterIndex);
}

void TfrmConvertImg::SaveOutputAs(const QString &fileName, int filterIndex)
{
    switch (FImgInfo.OutputFmt) {
    case OutputFormat::Html:
        mSaveName = HtmlFileName(fileName);
        CopyHtmlFile(FHtmlFile, mSaveName);
        break;
    case OutputFormat::Image:
        // The 32-bit drawing as it is: the bitmap writer takes its rows a
        // piece at a time, without a 24-bit copy of the whole drawing.
        SavePictureOutput(ui->ImgDraw->Drawing(), fileName, filterIndex);
        break;
    case OutputFormat::Rtf: SaveRtfFile(*mRtf, fileName); break;
    case OutputFormat::Text: WriteTextLines(MemoLines(), fileName); break;
    }
}

void TfrmConvertImg::BtnDeskClick()
{
    const QString bitmapFile = MapDrivePath(QStringLiteral("c:\\GLMDesktop.bmp"));
    WriteBmpFile(ui->ImgDraw->Drawing(), bitmapFile);
    SetDesktopWallpaper(bitmapFile);
}
