#pragma once

#include "convert/ConvertOptions.h"
#include "convert/rImgInfo.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class IniFile;
class TfrmConvertImg;
class QButtonGroup;
namespace Ui {
class ImageConvertorPage;
}

// The "Image Convertor" page of the main window: the source picture, the
// output format and its options, and the start of a conversion.
class ImageConvertorPage : public QWidget {
    Q_OBJECT
public:
    explicit ImageConvertorPage(QWidget *parent = nullptr);
    ~ImageConvertorPage() override;

    void SetIniFile(IniFile *ini);   // the program's one settings file
    void FillFontList();             // CBImgFontName from the fixed-pitch fonts
    void LoadSettings(IniFile &ini); // section ConvertImage, in row order
    void SaveSettings(IniFile &ini);

    // What the controls hold. Setting them runs, in row order, what the
    // settings load runs: the format switch and the text-mode switch.
    ConvertOptions Options() const;
    void SetOptions(const ConvertOptions &options);
    void ShowStartPicture();

    // The settings file's names of the format buttons: "Html", "ASCII",
    // "Rtf", "Bmp". An unknown name chooses nothing.
    void SetOutputFmt(const QString &name);
    QString GetOutputFmt() const;

    // True while the Visual Editor of a conversion renders; it lets window
    // events through once per row.
    bool IsRendering() const;

    // The background colour, as PanelColor and the swatch show it.
    TColor BGColor() const { return mBGColor; }

    // Test seam: runs instead of the Visual Editor with the finished record.
    using EditorRunner = std::function<void(const rImgInfo &)>;
    void SetEditorRunnerForTesting(EditorRunner runner);

signals:
    // SBImgItalic or SBImgBold was clicked: the Text Art page renders again.
    void TextArtStyleClicked();

public slots:
    void BtnBrowseImgClick();
    void SelectOutputFmt();
    void CBImgCharModeSelect();
    void SelectBGColor();
    void BtnStartConvertClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ConnectHandlers();
    OutputFormat CheckedFormat() const;
    void SetFormat(OutputFormat format);
    void EnableConvertOptions(bool enabled);
    void RefillFontList(OutputFormat format);
    Bitmap24 LoadSourceBitmap() const;
    void ShowPicture(const Bitmap24 &picture);
    void CheckStart();
    void StartConvert();
    rImgInfo FillImgInfo(const Bitmap24 &picture) const;
    bool AskResize(const Bitmap24 &picture, Bitmap24 &scaled);
    void RunVisualEditor(const rImgInfo &info);
    void TakeEditorChoices(const ConvertOptions &options);
    void SetBGColor(TColor color);

    std::unique_ptr<Ui::ImageConvertorPage> ui;
    QButtonGroup *mFormatGroup = nullptr;
    IniFile *mIni = nullptr;
    TColor mBGColor = 0;
    QColor mColorSelecter = Qt::black; // the colour dialog's own, last confirmed
    bool mConverting = false;
    QPointer<TfrmConvertImg> mEditor; // the conversion's Visual Editor, while it lives
    EditorRunner mEditorRunner;
};
