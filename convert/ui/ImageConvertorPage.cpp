#include "convert/ui/ImageConvertorPage.h"

#include "ui_ImageConvertorPage.h"

ImageConvertorPage::ImageConvertorPage(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ImageConvertorPage>())
{
    ui->setupUi(this);
}

ImageConvertorPage::~ImageConvertorPage() = default;

void ImageConvertorPage::SetIniFile(IniFile *ini) { mIni = ini; }
void ImageConvertorPage::FillFontList() {}
void ImageConvertorPage::LoadSettings(IniFile &) {}
void ImageConvertorPage::SaveSettings(IniFile &) {}
void ImageConvertorPage::ShowStartPicture() {}
