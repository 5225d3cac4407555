#include "convert/ui/ImageConvertorPage.h"

#include "ui_ImageConvertorPage.h"

#include "convert/ColorText.h"
#include "convert/ConvertPageRules.h"
#include "convert/ListCodes.h"
#include "convert/ResizeRules.h"
#include "convert/ScaleBitmap.h"
#include "convert/SourceBitmap.h"
#include "convert/ui/TfrmConvertImg.h"
#include "convert/ui/TfrmResize.h"
#include "platform/AppPath.h"
#include "platform/FontLists.h"
#include "platform/GlmError.h"
#include "platform/IniFile.h"
#include "platform/IntegerText.h"
#include "platform/TrimLow.h"
#include "platform/ui/ComboItems.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ShrinkToFit.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace {
const QString kSection = QStringLiteral("ConvertImage");
const QString kStartPicture = QStringLiteral("c:\\sample.bmp");
constexpr TColor kDesignColor = 0xFFFFFF; // the swatch's colour before the settings load

const QStringList kPictureFilters = {
    QStringLiteral("All (*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.emf;*.wmf)"),
    QStringLiteral("JPEG Image File (*.jpg)"),
    QStringLiteral("JPEG Image File (*.jpeg)"),
    QStringLiteral("Bitmaps (*.bmp)"),
    QStringLiteral("Gif Image File (*.gif)"),
    QStringLiteral("Icons (*.ico)"),
    QStringLiteral("Enhanced Metafiles (*.emf)"),
    QStringLiteral("Metafiles (*.wmf)"),
};

void setAllEnabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

// A check moves the focus only to a control that can take it.
void moveFocus(QWidget *widget)
{
    if (widget->isVisible() && widget->isEnabled())
        widget->setFocus();
}

// No selection gives an empty text, whatever an editable box may still show.
QString fontItemText(const QComboBox *box)
{
    return box->currentIndex() < 0 ? QString() : box->currentText();
}
} // namespace

ImageConvertorPage::ImageConvertorPage(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ImageConvertorPage>())
{
    ui->setupUi(this);
    mFormatGroup = new QButtonGroup(this);
    // The Tag set in the form becomes the group id, which CheckedFormat casts to FormatButton and
    // SetOutputFmt uses to find the button, so tags and enum values must agree.
    for (QRadioButton *button : {ui->RBImgHtml, ui->RBImgAscii, ui->RBImgRtf, ui->RBImgBmp})
        mFormatGroup->addButton(button, button->property("Tag").toInt());
    ConnectHandlers();
    // Clicks anywhere on the swatch reach its frame.
    ui->PanelColor->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->ImgColor->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->PanelColorBox->installEventFilter(this);
    // Sets mBGColor along with the swatch, so the two agree even if no settings are loaded.
    SetBGColor(kDesignColor);
}

void ImageConvertorPage::ConnectHandlers()
{
    // The switch runs when a button becomes checked, by the user or by code,
    // never for a click on the button already checked.
    connect(mFormatGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A change of format also signals the button that lost its check; without this test the
        // switch would run twice.
        if (checked)
            SelectOutputFmt();
    });
    connect(ui->BtnBrowseImg, &QPushButton::clicked, this, &ImageConvertorPage::BtnBrowseImgClick);
    connect(ui->BtnStartConvert, &QPushButton::clicked, this, &ImageConvertorPage::BtnStartConvertClick);
    // Only the user's pick runs the text-mode switch, not a selection by code.
    connect(ui->CBImgCharMode, &QComboBox::activated, this, &ImageConvertorPage::CBImgCharModeSelect);
    connect(ui->SBImgItalic, &QToolButton::clicked, this, &ImageConvertorPage::TextArtStyleClicked);
    connect(ui->SBImgBold, &QToolButton::clicked, this, &ImageConvertorPage::TextArtStyleClicked);
}

ImageConvertorPage::~ImageConvertorPage() = default;

void ImageConvertorPage::SetIniFile(IniFile *ini)
{
    mIni = ini;
}

bool ImageConvertorPage::IsRendering() const
{
    return mEditor && mEditor->IsRendering();
}

void ImageConvertorPage::SetEditorRunnerForTesting(EditorRunner runner)
{
    mEditorRunner = std::move(runner);
}

void ImageConvertorPage::FillFontList()
{
    ui->CBImgFontName->clear();
    ui->CBImgFontName->addItems(GetFixedPitchFonts());
    // Filling an empty combo box selects its first item; -1 takes that back and leaves the choice
    // to the caller.
    ui->CBImgFontName->setCurrentIndex(-1);
}

void ImageConvertorPage::SetOutputFmt(const QString &name)
{
    if (const auto format = OutputFormatFromName(name))
        SetFormat(*format);
}

QString ImageConvertorPage::GetOutputFmt() const
{
    return OutputFormatName(CheckedFormat());
}

// Checking a button that was not checked runs the format switch.
void ImageConvertorPage::SetFormat(OutputFormat format)
{
    mFormatGroup->button(OutputFormatTag(format))->setChecked(true);
}

OutputFormat ImageConvertorPage::CheckedFormat() const
{
    return OutputFormatFromTag(mFormatGroup->checkedId()).value_or(OutputFormat::Html);
}

void ImageConvertorPage::SelectOutputFmt()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const OutputFormat format = CheckedFormat();
    EnableConvertOptions(format != OutputFormat::Text);
    if (format == OutputFormat::Rtf) {
        setAllEnabled({ui->Label3, ui->Label4, ui->Label5, ui->Label7, ui->PanelColorBox, ui->CBImgAlign,
                       ui->EditPageTitle, ui->CBLineHeight},
                      false);
    } else if (format == OutputFormat::Image) {
        setAllEnabled({ui->Label4, ui->Label5, ui->CBImgAlign, ui->EditPageTitle}, false);
    }
    if (FormatUsesFont(format))
        RefillFontList(format);
    CBImgCharModeSelect();
}

void ImageConvertorPage::EnableConvertOptions(bool enabled)
{
    // Direct children are enough: disabling a widget disables what lies inside it, and enabling it
    // brings those back unless they were disabled themselves.
    const auto children = ui->GBHtmlOption->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        (*it)->setEnabled(enabled);
}

// Every switch selects the font stored at the last close, read afresh.
void ImageConvertorPage::RefillFontList(OutputFormat format)
{
    FillFontList();
    const int stored = mIni ? mIni->ReadInteger(kSection, QStringLiteral("FontName"), 0) : 0;
    ui->CBImgFontName->setCurrentIndex(StoredFontSelection(format, stored, ui->CBImgFontName->count()));
}

void ImageConvertorPage::CBImgCharModeSelect()
{
    // List index 0 is the custom character mode, the same index CheckStart tests. No selection,
    // -1, leaves the character box disabled.
    const bool custom = ui->CBImgCharMode->currentIndex() == 0 && ui->CBImgCharMode->isEnabled();
    setAllEnabled({ui->Label9, ui->EditCustomChar}, custom);
}

void ImageConvertorPage::SelectBGColor()
{
    // A cancelled dialog changes nothing. SetBGColor does not write mColorSelecter, so a colour
    // loaded from the settings does not reach the dialog.
    if (!FileDialog::PickColor(this, mColorSelecter))
        return;
    SetBGColor(QColorToColor(mColorSelecter));
}

void ImageConvertorPage::SetBGColor(TColor color)
{
    mBGColor = color;
    // One palette goes to both widgets, so panel and swatch cannot show different colours.
    QPalette palette = ui->ImgColor->palette();
    palette.setColor(QPalette::Window, ColorToQColor(color));
    ui->PanelColor->setPalette(palette);
    ui->ImgColor->setPalette(palette);
}

bool ImageConvertorPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->PanelColorBox && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Filters run before a disabled widget drops its mouse events, so the enabled state has to
        // be tested here. The position test lets the user cancel by dragging off the frame before
        // letting go.
        if (ui->PanelColorBox->isEnabled() && mouse->button() == Qt::LeftButton
            && ui->PanelColorBox->rect().contains(mouse->position().toPoint()))
            SelectBGColor();
    }
    // The base class returns false, so the frame still gets the event after the colour was picked.
    return QWidget::eventFilter(watched, event);
}

// A colour that cannot be read ends the load there: the rows before it are
// set, the rows after it keep what the controls held.
void ImageConvertorPage::LoadSettings(IniFile &ini)
{
    ConvertOptions options = Options();
    const int courier = FindDefaultFontIndex(QStringLiteral("Courier New"), ComboItems(ui->CBImgFontName));
    try {
        options.Load(ini, courier);
    } catch (const GlmError &) {
        SetOptions(options);
        throw;
    }
    SetOptions(options);
}

void ImageConvertorPage::SaveSettings(IniFile &ini)
{
    Options().Save(ini);
}

ConvertOptions ImageConvertorPage::Options() const
{
    ConvertOptions options;
    options.Format = CheckedFormat();
    options.FontIndex = ui->CBImgFontName->currentIndex();
    options.FontSizeIndex = ui->CBImgFontSize->currentIndex();
    options.Italic = ui->SBImgItalic->isChecked();
    options.Bold = ui->SBImgBold->isChecked();
    options.LineHeightIndex = ui->CBLineHeight->currentIndex();
    options.BGColor = mBGColor;
    options.CharModeIndex = ui->CBImgCharMode->currentIndex();
    options.CustomChar = ui->EditCustomChar->text();
    options.AlignIndex = ui->CBImgAlign->currentIndex();
    options.PageTitle = ui->EditPageTitle->text();
    return options;
}

// Setting a selection, a pressed state or a text runs no handler, so the
// format switch and the text-mode switch are run here. The switch refills
// the font list before the font is selected in it.
void ImageConvertorPage::SetOptions(const ConvertOptions &options)
{
    SetFormat(options.Format);
    SelectOutputFmt();
    SelectComboIndex(ui->CBImgFontName, options.FontIndex);
    SelectComboIndex(ui->CBImgFontSize, options.FontSizeIndex);
    ui->SBImgItalic->setChecked(options.Italic);
    ui->SBImgBold->setChecked(options.Bold);
    SelectComboIndex(ui->CBLineHeight, options.LineHeightIndex);
    SetBGColor(options.BGColor);
    SelectComboIndex(ui->CBImgCharMode, options.CharModeIndex);
    CBImgCharModeSelect();
    ui->EditCustomChar->setText(options.CustomChar);
    SelectComboIndex(ui->CBImgAlign, options.AlignIndex);
    ui->EditPageTitle->setText(options.PageTitle);
}

void ImageConvertorPage::ShowStartPicture()
{
    // The path box is filled first because LoadSourceBitmap takes the path from there. A failed
    // read is not caught here and goes to the caller.
    ui->EditImagePath->setText(MapDrivePath(kStartPicture));
    ShowPicture(LoadSourceBitmap());
}

Bitmap24 ImageConvertorPage::LoadSourceBitmap() const
{
    // The leading :: is needed: inside the class the member's name hides the free function, and
    // the call would look for a member taking a path.
    return ::LoadSourceBitmap(ui->EditImagePath->text());
}

// The preview shrinks a picture larger than its area, keeping proportions,
// and shows a smaller one at its own size.
void ImageConvertorPage::ShowPicture(const Bitmap24 &picture)
{
    ui->ImagePreview->setPixmap(ShrinkToFit(picture, ui->ImagePreview->size()));
    // The labels give the size of the picture itself, not of the shrunken preview.
    ui->LabelImgWidth->setText(QStringLiteral("Width: %1").arg(picture.width()));
    ui->LabelImgHeight->setText(QStringLiteral("Height: %1").arg(picture.height()));
}

// A file that cannot be read is reported at once; the picture shown before
// stays, path and preview alike, so what is shown is what converts.
void ImageConvertorPage::BtnBrowseImgClick()
{
    FileDialog::Request request;
    request.title = QStringLiteral("Open");
    request.filters = kPictureFilters;
    request.filterIndex = 1;
    request.fileName = TrimLow(ui->EditImagePath->text()).toString();
    // The dialog previews through the same loader as the page, so both pick the reader by the same
    // endings.
    request.preview = [](const QString &path) { return ::LoadSourceBitmap(path); };
    const FileDialog::Result chosen = FileDialog::Open(this, request);
    if (!chosen.accepted)
        return;
    try {
        const Bitmap24 picture = ::LoadSourceBitmap(chosen.fileName);
        ui->EditImagePath->setText(chosen.fileName);
        ShowPicture(picture);
    } catch (const GlmError &error) {
        MessageBox::ShowInformation(this, error.message());
    }
}

void ImageConvertorPage::BtnStartConvertClick()
{
    // The first rendering lets events through once per row; a second click
    // meanwhile must not start another conversion.
    if (mConverting)
        return;
    // CheckStart reports missing input by throwing, so it ends in the same message box as a failed
    // read or rendering.
    try {
        CheckStart();
        StartConvert();
    } catch (const GlmError &error) {
        MessageBox::ShowInformation(this, error.message());
    } catch (const std::exception &error) {
        MessageBox::ShowInformation(this, QString::fromUtf8(error.what()));
    }
}

void ImageConvertorPage::CheckStart()
{
    // Trims as the loader does, so a path of blanks counts as no path.
    if (TrimLow(ui->EditImagePath->text()).isEmpty()) {
        moveFocus(ui->BtnBrowseImg);
        throw GlmError(QStringLiteral("Please select an image!"));
    }
    // ASCII output draws its characters from the gray ramps and can do without a custom one.
    if (!ui->RBImgAscii->isChecked() && ui->CBImgCharMode->currentIndex() == 0
        && TrimLow(ui->EditCustomChar->text()).isEmpty()) {
        moveFocus(ui->EditCustomChar);
        throw GlmError(QStringLiteral("Please fill custom char!"));
    }
}

void ImageConvertorPage::StartConvert()
{
    mConverting = true;
    // Clears the flag after a cancelled prompt or an exception as well; left set, it would make
    // later clicks on the start button do nothing.
    const auto done = qScopeGuard([this] { mConverting = false; });
    const Bitmap24 source = LoadSourceBitmap();
    rImgInfo info = FillImgInfo(source);
    // Declared next to source so that both outlive RunVisualEditor, which returns after the dialog
    // closes; info holds a bare pointer to one of them.
    Bitmap24 scaled;
    if (NeedsResizePrompt(source.width())) {
        if (!AskResize(source, scaled))
            return;
        info.Bitmap = &scaled;
    }
    RunVisualEditor(info);
}

// Every field is taken whatever the format, from enabled and disabled
// controls alike.
rImgInfo ImageConvertorPage::FillImgInfo(const Bitmap24 &picture) const
{
    rImgInfo info;
    info.OutputFmt = CheckedFormat();
    info.Bitmap = &picture;
    info.FontName = fontItemText(ui->CBImgFontName);
    info.FontSize = Int32FromText(fontItemText(ui->CBImgFontSize));
    info.Italic = ui->SBImgItalic->isChecked();
    info.Bold = ui->SBImgBold->isChecked();
    info.PageTitle = ui->EditPageTitle->text();
    info.Align = AlignFromListIndex(ui->CBImgAlign->currentIndex());
    info.BGColor = mBGColor;
    info.LineHeight = LineHeightFromItemText(fontItemText(ui->CBLineHeight));
    info.CharMode = CharModeFromListIndex(ui->CBImgCharMode->currentIndex());
    info.CustomChar = ui->EditCustomChar->text();
    return info;
}

// False when the prompt is not answered with OK; else the scaled picture.
bool ImageConvertorPage::AskResize(const Bitmap24 &picture, Bitmap24 &scaled)
{
    TfrmResize prompt(window());
    prompt.SetSourceSize(picture.width(), picture.height());
    if (prompt.exec() != QDialog::Accepted)
        return false;
    // Reached after OK alone, so a cancelled prompt leaves scaled as it was.
    scaled = ScaleBitmap(picture, prompt.ScaleFactor());
    return true;
}

void ImageConvertorPage::RunVisualEditor(const rImgInfo &info)
{
    if (mEditorRunner)
        return mEditorRunner(info);
    auto editor = std::make_unique<TfrmConvertImg>(window(), mIni);
    mEditor = editor.get();
    editor->SetMainOptions(Options(), ComboItems(ui->CBImgFontName), ComboItems(ui->CBImgFontSize));
    connect(editor.get(), &TfrmConvertImg::MainOptionsChanged, this, &ImageConvertorPage::TakeEditorChoices);
    editor->CreateArt(info);
    editor->exec();
}

// Only positions and pressed states come back, and no handler runs: the
// I and B buttons' Text Art rendering in particular does not.
void ImageConvertorPage::TakeEditorChoices(const ConvertOptions &options)
{
    const QSignalBlocker blockItalic(ui->SBImgItalic);
    const QSignalBlocker blockBold(ui->SBImgBold);
    SelectComboIndex(ui->CBImgFontName, options.FontIndex);
    SelectComboIndex(ui->CBImgFontSize, options.FontSizeIndex);
    ui->SBImgItalic->setChecked(options.Italic);
    ui->SBImgBold->setChecked(options.Bold);
    SelectComboIndex(ui->CBLineHeight, options.LineHeightIndex);
}
