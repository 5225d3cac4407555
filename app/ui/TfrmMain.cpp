#include "app/ui/TfrmMain.h"

#include "app/StartUpSequence.h"
#include "app/ui/TfrmAbout.h"
#include "convert/OutputFolder.h"
#include "convert/ui/ImageConvertorPage.h"
#include "freedraw/ui/FreeDrawPage.h"
#include "platform/AppPath.h"
#include "platform/GlmError.h"
#include "platform/IniFile.h"
#include "platform/ShellOpen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/GuardedHandler.h"
#include "platform/ui/MessageBox.h"
#include "textart/ui/TextArtPage.h"
#include "ui_TfrmMain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// The pages start below the banner, where the hidden tab row would end.
constexpr int PageTop = 24;

void putPage(QWidget *sheet, QWidget *page)
{
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, PageTop, 0, 0);
    layout->addWidget(page);
}
} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmMain>())
{
    ui->setupUi(this);
    setFixedSize(780, 530);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui->PageControlMain->tabBar()->hide();
    placePages();
    connectControls();
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::placePages()
{
    mConvertPage = new ImageConvertorPage;
    mTextArt = new TextArtPage;
    mFreeDraw = new FreeDrawPage;
    putPage(ui->TSImgConvertor, mConvertPage);
    putPage(ui->TSTextArt, mTextArt);
    putPage(ui->TSFreeDraw, mFreeDraw);
}

void TfrmMain::connectControls()
{
    for (ClickLabel *area : {ui->ImgBtn1, ui->ImgBtn2, ui->ImgBtn3})
        connect(area, &ClickLabel::clicked, this, &TfrmMain::ChangeTabSheet);
    connect(ui->ImageBtnHelp, &ClickLabel::clicked, this, &TfrmMain::ImageBtnHelpClick);
    connect(ui->ImgAbout, &ClickLabel::clicked, this, &TfrmMain::ImgAboutClick);
    connect(mConvertPage, &ImageConvertorPage::TextArtStyleClicked, mTextArt, &TextArtPage::BtnCreateClick);
}

// Each step relies on the ones before it; the first error ends the start-up
// and the window opens with what was done.
void TfrmMain::FormCreate()
{
    StartUpSequence steps;
    steps.Add("ImgBtn4", [this] {
        QPixmap blank(ui->ImgBtn4->size());
        blank.fill(Qt::white);
        ui->ImgBtn4->setPixmap(blank);
    });
    steps.Add("IniFile", [this] {
        mIni = std::make_unique<IniFile>(AppPath() + QStringLiteral("ASCII.ini"));
        mConvertPage->SetIniFile(mIni.get());
    });
    steps.Add("TextArtFontList", [this] { mTextArt->FillFontList(); });
    steps.Add("ImageFontList", [this] { mConvertPage->FillFontList(); });
    steps.Add("CreatePenButtons", [this] { mFreeDraw->CreatePenButtons(); });
    steps.Add("LoadSettings", [this] { LoadSettings(); });
    steps.Add("SizeCanvas", [this] { mFreeDraw->SizeCanvas(); });
    steps.Add("DrawCanvasGrid", [this] { mFreeDraw->DrawCanvasGrid(); });
    steps.Add("FillFreeDrawText", [this] { mFreeDraw->FillFreeDrawText(); });
    steps.Add("CreateTextArt", [this] { mTextArt->CreateTextArt(); });
    // A cursor file that cannot be read leaves its id unregistered, silently.
    steps.Add("PenCursor", [] { Cursors::RegisterFromFile(1, AppPath() + QStringLiteral("pen.ico")); });
    steps.Add("EraserCursor", [] { Cursors::RegisterFromFile(2, AppPath() + QStringLiteral("eraser.ico")); });
    steps.Add("CreateOutputFolder", [] { CreateOutputFolder(); });
    steps.Add("ShowStartPicture", [this] { mConvertPage->ShowStartPicture(); });
    const auto error = steps.Run();
    mStepsRun = steps.Finished();
    if (error)
        MessageBox::ShowError(this, *error);
}

void TfrmMain::LoadSettings()
{
    mTextArt->LoadSettings(*mIni);
    mFreeDraw->LoadSettings(*mIni);
    mConvertPage->LoadSettings(*mIni);
}

// Same pages, same order as LoadSettings; the file is replaced once, with
// every row, or not at all.
void TfrmMain::FormClose()
{
    if (!mIni)
        return;
    mIni->WriteBatch([this] {
        mTextArt->SaveSettings(*mIni);
        mFreeDraw->SaveSettings(*mIni);
        mConvertPage->SaveSettings(*mIni);
    });
}

// A failed write is shown and the window closes all the same, so the user
// can always end the program; the file then stays as it was.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A rendering lets window messages through once per row; closing under
    // it would pull the pages from under the editor it renders for.
    if (mConvertPage->IsRendering()) {
        event->ignore();
        return;
    }
    RunGuarded(this, [this] { FormClose(); });
    event->accept();
}

void TfrmMain::ChangeTabSheet()
{
    ui->PageControlMain->setCurrentIndex(sender()->property("Tag").toInt());
}

void TfrmMain::ImageBtnHelpClick()
{
    ShellOpen::OpenFile(AppPath() + QStringLiteral("help.chm"));
}

void TfrmMain::ImgAboutClick()
{
    TfrmAbout about(this);
    about.exec();
}
