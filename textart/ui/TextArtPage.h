#pragma once

#include <QWidget>
#include <memory>

class IniFile;
namespace Ui { class TextArtPage; }

// The "Text Art" page of the main window.
class TextArtPage : public QWidget {
    Q_OBJECT
public:
    explicit TextArtPage(QWidget *parent = nullptr);
    ~TextArtPage() override;

    void FillFontList();                  // CbBFontName from all installed fonts
    void LoadSettings(IniFile &ini);      // section TextArt, in row order
    void SaveSettings(IniFile &ini);

public slots:
    void CreateTextArt();
    void BtnCreateClick();                // also run by the Image Convertor page's I and B

private:
    std::unique_ptr<Ui::TextArtPage> ui;
};
