#include "textart/ui/TextArtPage.h"

#include "ui_TextArtPage.h"

TextArtPage::TextArtPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TextArtPage>())
{
    ui->setupUi(this);
}

TextArtPage::~TextArtPage() = default;

void TextArtPage::FillFontList() {}
void TextArtPage::LoadSettings(IniFile &) {}
void TextArtPage::SaveSettings(IniFile &) {}
void TextArtPage::CreateTextArt() {}
void TextArtPage::BtnCreateClick() {}
