/*
 * Runs a drawing page that keeps two forms of one drawing: the pixels of the canvas picture and
 * the lines of text that are saved. A left press or drag goes through PaintStrokePoint, which
 * changes both. The canvas size comes from the two up-downs; SizeCanvas applies it to the picture
 * and the scroll bars, while grid and text are brought along by separate calls. CreatePenButtons
 * has to run before SetOptions or LoadSettings, or the stored pen finds no button to choose.
 */
#include "freedraw/ui/FreeDrawPage.h"

#include "freedraw/CanvasScrollRule.h"
#include "freedraw/CanvasSizeLimit.h"
#include "freedraw/FreeDrawLines.h"
#include "freedraw/FreeDrawOptions.h"
#include "freedraw/PenPalette.h"
#include "freedraw/UnitFreeDraw.h"
#include "freedraw/ui/PenPanel.h"
#include "freedraw/ui/ToolPictures.h"
#include "platform/IniFile.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/GuardedHandler.h"
#include "platform/ui/SaveDlgText.h"

#include "ui_FreeDrawPage.h"

#include <QLineEdit>
#include <QMenu>

namespace {
constexpr int kPenCursor = 1;
constexpr int kEraserCursor = 2;
} // namespace

FreeDrawPage::FreeDrawPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::FreeDrawPage>())
{
    // Comes first: it creates the memo whose document mText is tied to, and the widgets the next
    // two calls use.
    ui->setupUi(this);
    mText = FreeDrawText(ui->MemoFreeDraw->document());
    SetUpControls();
    ConnectHandlers();
}

// Defined here because the header only declares Ui::FreeDrawPage, and unique_ptr needs the
// complete type to delete it.
FreeDrawPage::~FreeDrawPage() = default;

void FreeDrawPage::SetUpControls()
{
    // Until the first sizing the canvas is the designed image: white, no grid.
    ui->ImgFreeDraw->Canvas().SetSize(ui->ImgFreeDraw->size());
    // With this policy a context-menu request becomes a signal, which ConnectHandlers answers by
    // opening PMDraw.
    ui->ImgFreeDraw->setContextMenuPolicy(Qt::CustomContextMenu);
    Cursors::Apply(ui->ImgFreeDraw, kPenCursor);

    // Text columns line up with canvas cells only in a fixed-pitch font; the style hint steers Qt
    // to a similar one where Courier New is absent.
    QFont memoFont(QStringLiteral("Courier New"));
    memoFont.setStyleHint(QFont::TypeWriter);
    memoFont.setPixelSize(13);
    ui->MemoFreeDraw->setFont(memoFont);

    ui->SBPen->setIcon(PencilPicture());
    ui->SBErase->setIcon(EraserPicture());
    // The up-down and its edit are one control here; the edit keeps its name.
    ui->UDCanvasW->findChild<QLineEdit *>()->setObjectName(QStringLiteral("EditCanvasW"));
    ui->UDCanvasH->findChild<QLineEdit *>()->setObjectName(QStringLiteral("EditCanvasH"));

    PMDraw = new QMenu(this);
    PMDraw->setObjectName(QStringLiteral("PMDraw"));
    PMDraw->addAction(ui->MIClear);
    PMDraw->addSeparator();
    PMDraw->addAction(ui->MISaveAs);
    PMDraw->addSeparator();
    PMDraw->addAction(ui->MIPencilMode);
    PMDraw->addAction(ui->MIEraserMode);
}

void FreeDrawPage::ConnectHandlers()
{
    connect(ui->ImgFreeDraw, &FreeDrawImage::MouseDown, this, &FreeDrawPage::ImgFreeDrawMouseDown);
    connect(ui->ImgFreeDraw, &FreeDrawImage::MouseMove, this, &FreeDrawPage::ImgFreeDrawMouseMove);
    connect(ui->ImgFreeDraw, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { PMDraw->popup(ui->ImgFreeDraw->mapToGlobal(at)); });
    // The bars are named after their edge: the bottom one moves the image sideways, the left one
    // up and down.
    connect(ui->SBarCanvasBottom, &QScrollBar::valueChanged, this, &FreeDrawPage::SBarCanvasBottomChange);
    connect(ui->SBarCanvasLeft, &QScrollBar::valueChanged, this, &FreeDrawPage::SBarCanvasLeftChange);
    connect(ui->BtnResizeCanvas, &QPushButton::clicked, this, &FreeDrawPage::BtnResizeCanvasClick);
    connect(ui->BtnCanvasClear, &QPushButton::clicked, this, &FreeDrawPage::BtnCanvasClearClick);
    connect(ui->BtnCanvasSave, &QPushButton::clicked, this, &FreeDrawPage::BtnCanvasSaveClick);
    connect(ui->SBPen, &QToolButton::clicked, this, &FreeDrawPage::SelectPenEraser);
    connect(ui->SBErase, &QToolButton::clicked, this, &FreeDrawPage::SelectPenEraser);
    connect(ui->MIClear, &QAction::triggered, this, &FreeDrawPage::BtnCanvasClearClick);
    connect(ui->MISaveAs, &QAction::triggered, this, &FreeDrawPage::BtnCanvasSaveClick);
    connect(ui->MIPencilMode, &QAction::triggered, this, &FreeDrawPage::ChangeToPen);
    connect(ui->MIEraserMode, &QAction::triggered, this, &FreeDrawPage::ChangeToEraser);
}

int FreeDrawPage::CanvasW() const
{
    return ui->UDCanvasW->value();
}
int FreeDrawPage::CanvasH() const
{
    return ui->UDCanvasH->value();
}

// --- canvas and text ---------------------------------------------------------

void FreeDrawPage::SizeCanvas()
{
    // Runs before anything changes, so a refused size leaves picture, widget and bars as they
    // were.
    CheckCanvasSize(CanvasW(), CanvasH());
    // The default 60 x 20 cells make 540 x 340 pixels.
    const QSize size(CanvasW() * CellWidth, CanvasH() * CellHeight);
    // The raster goes first because it can throw; the widget then still has the size of the old
    // picture.
    ui->ImgFreeDraw->Canvas().SetSize(size);
    ui->ImgFreeDraw->resize(size);
    ui->ImgFreeDraw->update();
    // Each bar's maximum also takes the thickness of the other bar, which lies across its
    // direction.
    EnableScrollBar(ui->SBarCanvasBottom,
                    CanvasScrollMaximum(ui->PanelImage->width(), ui->SBarCanvasLeft->width(), size.width(), CellWidth));
    EnableScrollBar(
        ui->SBarCanvasLeft,
        CanvasScrollMaximum(ui->PanelImage->height(), ui->SBarCanvasBottom->height(), size.height(), CellHeight));
}

// A bar once enabled stays enabled with its maximum until the canvas overhangs again.
void FreeDrawPage::EnableScrollBar(QScrollBar *bar, std::optional<int> maximum)
{
    if (!maximum)
        return;
    bar->setEnabled(true);
    bar->setMaximum(*maximum); // a lower maximum pulls the position, and the canvas, back
}

void FreeDrawPage::DrawCanvasGrid()
{
    ui->ImgFreeDraw->Canvas().DrawGrid();
    ui->ImgFreeDraw->update();
}

void FreeDrawPage::FillFreeDrawText()
{
    CheckCanvasSize(CanvasW(), CanvasH());
    // Appends and does not replace, so the old lines must be cleared first, as BtnCanvasClearClick
    // does.
    mText.AppendLines(FreeDrawBlankLines(CanvasW(), CanvasH()));
}

void FreeDrawPage::ResizeFreeDrawText()
{
    // Relies on SizeCanvas having checked the same two values earlier in BtnResizeCanvasClick.
    mText.SetLines(ResizeFreeDrawLines(mText.Lines(), CanvasW(), CanvasH()));
}

// --- handlers ------------------------------------------------------------------

void FreeDrawPage::ImgFreeDrawMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    if (Button == Qt::LeftButton)
        PaintStrokePoint(X, Y);
}

void FreeDrawPage::ImgFreeDrawMouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers, int X, int Y)
{
    // A move carries the set of held buttons, not one button, so a drag goes on painting while
    // another is held too.
    if (Buttons.testFlag(Qt::LeftButton))
        PaintStrokePoint(X, Y);
}

// One cell drawn and one line rewritten; nothing else is repainted or rebuilt.
void FreeDrawPage::PaintStrokePoint(int x, int y)
{
    // The eraser is a stroke with a blank: DrawText fills the box white first, so the old
    // character goes, and the text gets a blank in its place.
    const QString text = ui->SBPen->isChecked() ? FPenText : QStringLiteral(" ");
    const rFreeDrawInfo info = MakeStrokePoint(x, y, text);
    // The changed rectangle is in picture coordinates; it serves as widget coordinates because the
    // picture is shown unscaled from the top-left corner.
    ui->ImgFreeDraw->update(DrawCell(info, ui->ImgFreeDraw->Canvas()));
    UpdateMemoCell(info, mText);
}

void FreeDrawPage::SBarCanvasBottomChange()
{
    // The bar counts whole cells: value 3 puts the image at x = -27 and leaves y to the other bar.
    ui->ImgFreeDraw->move(-ui->SBarCanvasBottom->value() * CellWidth, ui->ImgFreeDraw->y());
}

void FreeDrawPage::SBarCanvasLeftChange()
{
    ui->ImgFreeDraw->move(ui->ImgFreeDraw->x(), -ui->SBarCanvasLeft->value() * CellHeight);
}

void FreeDrawPage::BtnResizeCanvasClick()
{
    RunGuarded(this, [this] {
        // The order matters: a size that is refused throws here, so neither the grid nor the text
        // is touched. The grid is drawn again because added area is white.
        SizeCanvas();
        DrawCanvasGrid();
        ResizeFreeDrawText();
    });
}

void FreeDrawPage::BtnCanvasClearClick()
{
    // The text takes the up-downs' size: refuse it before anything is blanked.
    if (!RunGuarded(this, [this] { CheckCanvasSize(CanvasW(), CanvasH()); }))
        return;
    ui->ImgFreeDraw->Canvas().FillWhite();
    mText.Clear();
    // The white fill wiped the grid lines along with the characters.
    DrawCanvasGrid();
    FillFreeDrawText();
}

void FreeDrawPage::BtnCanvasSaveClick()
{
    SaveDlgText::SaveLines(this, mText.Lines());
}

// --- pen palette and tools ---------------------------------------------------

void FreeDrawPage::CreatePenButtons()
{
    // The palette is built once; a second call would otherwise lay another set of buttons over the
    // first.
    if (!FPenPanels.isEmpty())
        return;
    for (int i = 0; i < PenCount; ++i) {
        auto *panel = new PenPanel(i, ui->GBTextPen);
        connect(panel, &PenPanel::Pressed, this, &FreeDrawPage::ChoosePenText);
        // A child added to a parent already on screen stays hidden until shown.
        panel->show();
        FPenPanels.append(panel);
    }
}

void FreeDrawPage::ChoosePenText(PenPanel *Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // Captions are plain text here, so the ampersand's button reads "&" and is the pen "&".
    FPenText = Sender->text();
    // Marking one panel unmarks the rest, so at most one is lowered; GetPenIndex depends on that.
    for (PenPanel *panel : FPenPanels)
        panel->SetMarked(panel == Sender);
}

int FreeDrawPage::GetPenIndex() const
{
    // Index 0 is a real pen, so "none" has to be -1.
    int index = -1;
    for (const PenPanel *panel : FPenPanels)
        if (panel->IsLowered())
            index = panel->Tag();
    // No pen chosen yet: store the first start's pen, so the next start can use it.
    return index >= 0 ? index : DefaultPenIndex;
}

void FreeDrawPage::SelectPenEraser()
{
    // Serves both tool buttons by asking the same question as PaintStrokePoint, which keeps cursor
    // and tool in step.
    Cursors::Apply(ui->ImgFreeDraw, ui->SBPen->isChecked() ? kPenCursor : kEraserCursor);
}

void FreeDrawPage::ChangeToPen()
{
    ui->SBPen->setChecked(true);
    // Called directly because setChecked does not emit clicked, the signal that otherwise leads
    // here.
    SelectPenEraser();
}

void FreeDrawPage::ChangeToEraser()
{
    ui->SBErase->setChecked(true);
    SelectPenEraser();
}

// --- settings ------------------------------------------------------------------

void FreeDrawPage::LoadSettings(IniFile &ini)
{
    FreeDrawOptions options;
    options.Load(ini);
    SetOptions(options);
}

void FreeDrawPage::SaveSettings(IniFile &ini)
{
    Options().Save(ini);
}

FreeDrawOptions FreeDrawPage::Options() const
{
    FreeDrawOptions options;
    options.Width = CanvasW();
    options.Height = CanvasH();
    options.PenIndex = GetPenIndex();
    return options;
}

// The pen is chosen as a press of the left button on its button would.
void FreeDrawPage::SetOptions(const FreeDrawOptions &options)
{
    // ConnectHandlers ties nothing to the up-downs, so the canvas keeps its size until SizeCanvas
    // runs.
    ui->UDCanvasW->setValue(options.Width);
    ui->UDCanvasH->setValue(options.Height);
    // The bound is the number of buttons made, so with an empty palette no pen is chosen.
    if (options.PenIndex >= 0 && options.PenIndex < FPenPanels.size())
        ChoosePenText(FPenPanels.at(options.PenIndex), Qt::LeftButton, Qt::NoModifier, 0, 0);
}
