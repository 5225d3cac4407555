#pragma once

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
namespace Ui { class TfrmConvertImg; }

// The Visual Editor: renders one image conversion, shows it on the page of
// its output format, re-creates it with other settings and saves it.
class TfrmConvertImg : public QDialog {
    Q_OBJECT
public:
    // mainControls is the Image Convertor page: its CBImgFontName,
    // CBImgFontSize, SBImgItalic, SBImgBold and CBLineHeight are found by
    // object name, copied in when the art is created and back after each
    // re-creation. ini is the program's settings file ("WindowMax").
    TfrmConvertImg(QWidget *owner, QWidget *mainControls, IniFile *ini);
    ~TfrmConvertImg() override;

    // Copies the record (the picture stays the caller's), renders the first
    // output while the window is hidden. Throws GlmError on failure.
    void CreateArt(const rImgInfo &info);

public slots:
    // Every closing ends here (Close, Esc, the close box): stores WindowMax.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void ReCreate();
    void Button1Click();
    void BtnDeskClick();
    void SBarCanvasLeftChange();
    void SBarCanvasBottomChange();

private:
    void FormCreate();
    void FormClose();
    void FormResize();
    void SetPImgInfo(const rImgInfo &info);
    const Bitmap24 &SourcePicture() const;
    void ShowPreview();
    void SelectOutputPage();
    void EnableRecreateControls();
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
    void ShowImageOutput(const Bitmap24 &picture);
    void UpdateScrollBars();
    QStringList MemoLines() const;
    void SaveOutputAs(const QString &fileName, int filterIndex);

    std::unique_ptr<Ui::TfrmConvertImg> ui;
    QWidget *mMainControls = nullptr;
    IniFile *mIni = nullptr;
    rImgInfo FImgInfo;
    QString FHtmlFile;
    QPointer<TfrmProcessing> mProcessing;
    std::unique_ptr<RtfDocument> mRtf;             // what ReRtf shows
    std::unique_ptr<DrawingCanvas> mCanvas;        // font and brush of ImgDraw
    // The save dialog's name and filter, kept from one opening to the next.
    QString mSaveName;
    int mSaveFilterIndex = 1;
};
