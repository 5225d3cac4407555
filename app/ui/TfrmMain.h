#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

class FreeDrawPage;
class ImageConvertorPage;
class IniFile;
class TextArtPage;
namespace Ui {
class TfrmMain;
}

// The main window: the banner with Help and About, the navigation panel and
// the three pages. Creating it runs the start-up steps; closing it writes
// the settings.
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    ImageConvertorPage *ConvertPage() const { return mConvertPage; }
    TextArtPage *TextArt() const { return mTextArt; }
    FreeDrawPage *FreeDraw() const { return mFreeDraw; }

    // The start-up steps that ran to their end, in order.
    const QStringList &StartUpStepsRun() const { return mStepsRun; }

public slots:
    void ChangeTabSheet();
    void ImageBtnHelpClick();
    void ImgAboutClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void LoadSettings();
    void placePages();
    void connectControls();

    std::unique_ptr<Ui::TfrmMain> ui;
    std::unique_ptr<IniFile> mIni;
    ImageConvertorPage *mConvertPage = nullptr;
    TextArtPage *mTextArt = nullptr;
    FreeDrawPage *mFreeDraw = nullptr;
    QStringList mStepsRun;
};
