#include "convert/ui/TfrmConvertImg.h"

TfrmConvertImg::TfrmConvertImg(QWidget *owner, QWidget *mainControls, IniFile *ini)
    : QDialog(owner), mMainControls(mainControls), mIni(ini)
{
    setWindowTitle(QStringLiteral("Visual Editor"));
}

TfrmConvertImg::~TfrmConvertImg() = default;

void TfrmConvertImg::CreateArt(const rImgInfo &info)
{
    FImgInfo = info;
}
