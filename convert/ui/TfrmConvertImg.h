#pragma once

#include "convert/rImgInfo.h"

#include <QDialog>
#include <QString>
#include <memory>

class IniFile;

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

private:
    QWidget *mMainControls = nullptr;
    IniFile *mIni = nullptr;
    rImgInfo FImgInfo;
    QString FHtmlFile;
};
