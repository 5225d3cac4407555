#pragma once

#include "convert/ConvertOptions.h"
#include "convert/rImgInfo.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class IniFile;
class TfrmProcessing;
struct DrawingCanvas;
struct RtfDocument;
class RtfTextFiller;
namespace Ui {
class TfrmConvertImg;
}

// The Visual Editor: renders one image conversion, shows it on the page of
// its output format, re-creates it with other settings and saves it.
class TfrmConvertImg : public QDialog {
    Q_OBJECT
public:
    // ini is the program's settings file ("WindowMax").
    TfrmConvertImg(QWidget *owner, IniFile *ini);
    ~TfrmConvertImg() override;

    // The Image Convertor page's options and the items of its font and size
    // lists; the panel takes the font, size, style and line height from them
    // when the art is created.
    void SetMainOptions(const ConvertOptions &options, const QStringList &fontNames, const QStringList &fontSizes);
    // The page's options with the panel's choices of the last re-creation
    // that finished.
    const ConvertOptions &MainOptions() const { return mMainOptions; }

    // From the start of a rendering until its progress window is released.
    bool IsRendering() const { return !mProcessing.isNull(); }

    // Copies the record (the picture stays the caller's), renders the first
    // output while the window is hidden. Throws GlmError on failure.
    void CreateArt(const rImgInfo &info);

signals:
    // A re-creation finished: the page takes the panel's choices back.
    void MainOptionsChanged(const ConvertOptions &options);

public slots:
    // Every closing ends here (Close, Esc, the close box): stores WindowMax.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void SBarCanvasLeftChange();
    void SBarCanvasBottomChange();

private:
    // Run through RunGuarded: each may throw.
    void ReCreate();
    void Button1Click();
    void BtnDeskClick();
    void FormCreate();
    void FormClose();
    void FormResize();
    void SetPImgInfo(const rImgInfo &info);
    const Bitmap24 &SourcePicture() const;
    void ShowPreview();
    void SelectOutputPage();
    void EnableRecreateControls();
    void KeepPanelAsMainOptions();
    // The panel's font, size, style and line height into options.
    void ReadPanelChoices(ConvertOptions &options) const;
    void LoadOptionsFromMain();
    void SaveOptionsToMain();
    void TakeOptionsFromPanel();
    void LoadCharSet();
    void RenderArt(Bitmap24 &picture);
    void SetOutputFont();
    void ShowProgress(int rows);
    void ReleaseProgress();
    void ProgressStep();
    void ShowHtmlOutput(const Bitmap24 &picture);
    void LoadHtmlPage(const QString &page);
    void ShowTextOutput(Bitmap24 &picture);
    void ShowRtfOutput(const Bitmap24 &picture);
    void ApplyRtfFont();
    bool FillRtfSlice();
    void FillRtfLater();
    void ShowImageOutput(const Bitmap24 &picture);
    void UpdateScrollBars();
    QStringList MemoLines() const;
    void SaveOutputAs(const QString &fileName, int filterIndex);

    std::unique_ptr<Ui::TfrmConvertImg> ui;
    ConvertOptions mMainOptions;
    QStringList mMainFontNames;
    QStringList mMainFontSizes;
    IniFile *mIni = nullptr;
    rImgInfo FImgInfo;
    QString FHtmlFile;
    QStringList mTextLines; // the text output as made, for the memo's save
    QPointer<TfrmProcessing> mProcessing;
    std::unique_ptr<RtfDocument> mRtf;       // what ReRtf shows
    std::unique_ptr<RtfTextFiller> mRtfFill; // ReRtf's rows still to come
    std::unique_ptr<DrawingCanvas> mCanvas;  // font and brush of ImgDraw
    // The save dialog's name and filter, kept from one opening to the next.
    QString mSaveName;
    int mSaveFilterIndex = 1;
};
