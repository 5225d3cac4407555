#pragma once

#include <QWidget>
#include <memory>

class IniFile;
namespace Ui { class ImageConvertorPage; }

// The "Image Convertor" page of the main window.
class ImageConvertorPage : public QWidget {
    Q_OBJECT
public:
    explicit ImageConvertorPage(QWidget *parent = nullptr);
    ~ImageConvertorPage() override;

    void SetIniFile(IniFile *ini);        // the program's one settings file
    void FillFontList();                  // CBImgFontName from the fixed-pitch fonts
    void LoadSettings(IniFile &ini);      // section ConvertImage, in row order
    void SaveSettings(IniFile &ini);
    void ShowStartPicture();

signals:
    // SBImgItalic or SBImgBold was clicked: the Text Art page renders again.
    void TextArtStyleClicked();

private:
    std::unique_ptr<Ui::ImageConvertorPage> ui;
    IniFile *mIni = nullptr;
};
